#include "channels.h"

namespace quiz {

OutputStep resolved(const OutputStep& step, const PassValues& values) {
    OutputStep result = step;
    result.source = Source::Literal;
    switch (step.source) {
    case Source::Literal:
        break;
    case Source::StudentName:
        result.text = std::string(values.studentName);
        break;
    case Source::RightCount:
        result.value = values.tally->right();
        break;
    case Source::WrongCount:
        result.value = values.tally->wrong();
        break;
    case Source::QuestionNumber:
        result.value = values.questionNumber;
        break;
    }
    return result;
}

void Channels::perform(const OutputStep& step, const PassValues& values) {
    const OutputStep literal = resolved(step, values);
    if (literal.channel == Channel::Screen)
        screen.perform(literal);
    else
        printer.perform(literal);
}

void Channels::perform(const std::vector<OutputStep>& steps, const PassValues& values) {
    for (const OutputStep& step : steps) perform(step, values);
}

}  // namespace quiz
