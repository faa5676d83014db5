#pragma once
// A control array: like controls sharing one name, each at an index ("tile(5)"), with
// one handler for the whole set that is told which index fired.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "common/Controls.h"

namespace tz {

template <typename Control>
class ControlArray {
public:
    explicit ControlArray(QString name) : name_(std::move(name)) {}
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    const QString& name() const { return name_; }
    // The design name of element `index`.
    QString nameOf(int index) const { return arrayName(name_, index); }

    // Keeps the control at its index under the array's name; handlers given to `on`
    // reach it too, whenever it is added.
    Control* add(int index, Control* control)
    {
        control->setObjectName(nameOf(index));
        controls_[index] = control;
        for (const auto& connect : connectors_) connect(index, control);
        return control;
    }

    // The element at `index`, or nullptr when there is none (or it was destroyed).
    Control* operator[](int index) const
    {
        const auto it = controls_.find(index);
        return it == controls_.end() ? nullptr : it->second.data();
    }
    int size() const { return int(controls_.size()); }
    // The index of this element, or -1 when it is none of them.
    int indexOf(const QObject* control) const
    {
        for (const auto& [index, element] : controls_)
            if (control && element.data() == control) return index;
        return -1;
    }

    // Runs `handler(index)` when `signal` of any element fires; the signal's own
    // arguments are dropped.
    template <typename Signal>
    void on(Signal signal, QObject* context, std::function<void(int)> handler)
    {
        auto connect = [signal, guard = QPointer<QObject>(context), handler](int index, Control* control) {
            if (guard) QObject::connect(control, signal, guard.data(), [handler, index] { handler(index); });
        };
        for (const auto& [index, control] : controls_)
            if (control) connect(index, control.data());
        connectors_.push_back(std::move(connect));
    }

    // The elements in index order.
    auto begin() const { return Iterator{controls_.begin()}; }
    auto end() const { return Iterator{controls_.end()}; }

private:
    using Map = std::map<int, QPointer<Control>>;
    struct Iterator {
        typename Map::const_iterator it;
        Control* operator*() const { return it->second.data(); }
        Iterator& operator++()
        {
            ++it;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return it != other.it; }
    };

    QString name_;
    Map controls_;
    std::vector<std::function<void(int, Control*)>> connectors_;
};

}   // namespace tz
