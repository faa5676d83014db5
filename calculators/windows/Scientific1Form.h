/*
 * Declares the advanced scientific calculator window. It keeps a reference to an engine held in
 * shared form state, builds its keys in buildKeys and refreshes its labels from each engine
 * outcome.
 */
#pragma once
#include "calculators/ScientificEngine.h"
#include "common/Form.h"

class QLabel;
class QLineEdit;

namespace tz {

class GreetingHeader;

// `scientific1`: the advanced scientific calculator.
class Scientific1Form : public Form {
    Q_OBJECT
public:
    Scientific1Form();
    void load() override;

protected:
    bool previewKey(QKeyEvent* event) override;

private:
    void buildKeys();
    void press(const QString& array, int index);
    void showOutcome(const scientific::Outcome& outcome);

    scientific::Engine& engine_;
    GreetingHeader* greeting_ = nullptr;
    QLabel* display_ = nullptr;
    QLineEdit* working_ = nullptr;
    QLabel* viewer_ = nullptr;
};

}   // namespace tz
