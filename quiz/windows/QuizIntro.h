#pragma once
#include "common/Form.h"

namespace tz {

class GreetingHeader;

// `Quiz`: the greeting, the rules of the contest and the way into question 1.
class QuizIntro : public Form {
    Q_OBJECT
public:
    QuizIntro();
    void load() override;

private:
    GreetingHeader* greeting_ = nullptr;
};

}   // namespace tz
