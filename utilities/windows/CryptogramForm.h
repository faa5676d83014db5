#pragma once
#include "common/Form.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace tz {

class GreetingHeader;

// `ProEnc`: a message in the Source box goes through the cryptogram under the
// password, either way, into the Result box.
class CryptogramForm : public Form {
    Q_OBJECT
public:
    CryptogramForm();
    void load() override;

private:
    void encrypt();
    void decrypt();
    void showResult(const QString& text);

    GreetingHeader* greeting_ = nullptr;
    QPlainTextEdit* source_ = nullptr;
    QPlainTextEdit* result_ = nullptr;
    QLineEdit* password_ = nullptr;
    QCheckBox* extra_ = nullptr;
};

}   // namespace tz
