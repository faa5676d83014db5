/*
 * Tests ControlArray, whose one handler hears every element by its index, including elements added
 * after the handler. Each element is named with its index, and iteration runs in ascending index
 * order; a deleted element leaves an empty slot. A handler is dropped along with its context
 * object, and later elements are not connected to it.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <vector>

#include "common/ControlArray.h"

namespace {

TEST(ControlArray, OneHandlerHearsEveryElementByIndex)
{
    QWidget window;
    tz::ControlArray<QPushButton> keys(QStringLiteral("cmdKey"));
    keys.add(7, new QPushButton(&window));
    keys.add(2, new QPushButton(&window));
    std::vector<int> heard;
    keys.on(&QPushButton::clicked, &window, [&heard](int index) { heard.push_back(index); });
    // Added after the handler: it hears this one too.
    keys.add(0, new QPushButton(&window));

    for (int index : {2, 0, 7, 2}) keys[index]->click();
    EXPECT_EQ(heard, (std::vector<int>{2, 0, 7, 2}));
    EXPECT_EQ(keys[7]->objectName(), "cmdKey(7)");
    EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("cmdKey(0)")), keys[0]);
    // An index never added gives null.
    EXPECT_EQ(keys[3], nullptr);

    std::vector<QString> order;
    // Iteration follows the indices (0, 2, 7), not the order of adding (7, 2, 0).
    for (QPushButton* key : keys) order.push_back(key->objectName());
    EXPECT_EQ(order, (std::vector<QString>{"cmdKey(0)", "cmdKey(2)", "cmdKey(7)"}));

    // Deleting an element empties its slot.
    delete keys[2];
    EXPECT_EQ(keys[2], nullptr);
}

TEST(ControlArray, AHandlerGoneWithItsContextIsNotCalledNorConnected)
{
    QWidget window;
    tz::ControlArray<QPushButton> keys(QStringLiteral("cmdKey"));
    keys.add(1, new QPushButton(&window));
    int calls = 0;
    {
        QObject context;
        keys.on(&QPushButton::clicked, &context, [&calls](int) { ++calls; });
        keys[1]->click();
    }
    // The context is gone, so neither this click nor one on an element added later reaches the
    // handler.
    keys[1]->click();
    keys.add(2, new QPushButton(&window))->click();
    EXPECT_EQ(calls, 1);
}

}   // namespace
