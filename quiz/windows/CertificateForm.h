#pragma once
#include "common/Form.h"

class QLabel;

namespace tz {

// `CertificateQuiz20`: the certificate of a perfect run, with the name the player left
// on the result window. Leaving it in any way locks the quiz for the run.
class CertificateForm : public Form {
    Q_OBJECT
public:
    CertificateForm();
    void load() override;
    void unload() override;

protected:
    bool previewKey(QKeyEvent* event) override;

private:
    QLabel* name_ = nullptr;
    QLabel* date_ = nullptr;
    QWidget* exit_ = nullptr;
};

}   // namespace tz
