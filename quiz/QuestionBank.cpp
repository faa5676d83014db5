/*
 * Builds the thirty quiz questions once, on first use, and hands them out by their 1-based number.
 * The helpers fill the fields common to all questions, then the fields for multiple-choice or
 * typed questions. After the list is built, a few questions get patches by number: second texts,
 * headings, quotes shown after a wrong answer or a time-out, and lock settings.
 */
#include "quiz/QuestionBank.h"

namespace tz::quiz {
namespace {

// Converts the text from UTF-8 and sets the fields that both kinds of question share.
Question row(int n, int seconds, Kind kind, const char* text, Picture picture)
{
    Question q;
    q.number = n;
    q.seconds = seconds;
    q.kind = kind;
    q.text = QString::fromUtf8(text);
    q.picture = picture;
    return q;
}

// correct is a 0-based index into options; question 1's 2, for example, selects "7 , 11".
Question choice(int n, int seconds, const char* text, QStringList options, int correct, Picture picture = Picture::None)
{
    Question q = row(n, seconds, Kind::Choice, text, picture);
    q.options = std::move(options);
    q.correctOption = correct;
    return q;
}

// maxLength stays 0 unless given, as for questions 24 (4) and 30 (2).
Question typed(int n, int seconds, const char* text, const char* prompt, const char* answer, int maxLength = 0,
               Picture picture = Picture::None)
{
    Question q = row(n, seconds, Kind::Typed, text, picture);
    q.prompt = QString::fromUtf8(prompt);
    q.answer = QString::fromUtf8(answer);
    q.maxLength = maxLength;
    return q;
}

// Sets the lock used after a wrong answer, after a time-out and on quitting, in that order.
Question& locks(Question& q, Lock wrong, Lock timeOut, Lock quit)
{
    q.wrongLock = wrong;
    q.timeOutLock = timeOut;
    q.quitLock = quit;
    return q;
}

std::vector<Question> makeBank()
{
    // This prompt text is shared by the typed questions that want capitals.
    const char* capitals = "ANSWER IN CAPITALS";
    // The entries must stay in number order. at() and question() both find number n at index n -
    // 1.
    std::vector<Question> bank = {
        choice(1, 15, "Fill in the missing numbers:\n2 , 3 , 5 , __ , __ , 13 , 17",
               {"7 , 9", "6 , 9", "7 , 11", "None of the above"}, 2),
        choice(2, 20, "In which year was the first major version of Microsoft Disk Operating System  introduced?",
               {"1983", "1990", "1989", "1981"}, 3, Picture::Computer),
        choice(3, 20, "In which country would you find the Negev desert?", {"UAE", "Jordan", "Syria", "Israel"}, 3,
               Picture::Desert),
        typed(4, 20, "Which same three-letter word can be placed in front of the following words to make a new word?",
              capitals, "CON"),
        choice(5, 15, "What symbol is called an octothrope?", {"#", "^", "@", "~"}, 0),
        choice(6, 20, "Which country is called the \"The Land of Eagles\"?", {"Albania", "USA", "Andorra", "Bulgaria"},
               0, Picture::Eagle),
        choice(7, 20, "Who is the present President of South Korea?",
               {"Roh Moo-hyun", "Kim Dae-jung", "Lee Myung-bak", "Ban Ki-moon"}, 2, Picture::Flag),
        choice(8, 20,
               "What is the melting point of the element 'x' in degree centigrade?  Assume that the atomic weight of "
               "'x' = 39.948.",
               {"-185.6", "-189.2", "234.325", "-96.443"}, 1),
        choice(9, 35, "How many four sided figures are in this diagram?", {"11", "25", "26", "28"}, 1,
               Picture::FourSided),
        choice(10, 25,
               "A likes 961 but not 965, 3929 but not 3900 and 324 but not 300. Which of the following does A like?",
               {"246", "529", "1683", "44251"}, 1),
        choice(11, 10, "Which of the following electron shells does an atom of gold lack normally?",
               {"Q", "O", "M", "L"}, 0),
        typed(12, 25, "Expand GDP.", "ANSWER HERE IN CAPITALS", "GROSS DOMESTIC PRODUCT"),
        typed(13, 25,
              "Zwischenzugs, Boden's Mate, Zugzwang : _________ ,  if Friedrick, Ru, Petras : Rubik's Cube. Record "
              "your answer in the text box in all capital letters.",
              capitals, "CHESS"),
        choice(14, 15, "Which American state is nicknamed The Diamond State?",
               {"New York State", "California", "Illinois", "Delaware"}, 3, Picture::Diamond),
        choice(15, 15, "When did human last visit the Moon?", {"1969", "1972", "1983", "1977"}, 1, Picture::Moon),
        choice(16, 20, "The Times of India : India :: Penguin News : _____________ ?",
               {"Frigidland", "The Falkland Islands", "South Cayman Islands", "South Sandwich Islands"}, 1,
               Picture::Penguin),
        choice(17, 15, "Genuphobia is the fear of which body part?", {"Knees", "Ankles", "Elbows", "Ears"}, 0),
        choice(18, 20, "Which two metals are alloyed to make pewter?", {"Cu + Sn", "Fe + Pb", "Mg + Fe", "Sn + Pb"}, 3,
               Picture::Tankard),
        choice(19, 20, "What type of calendar does the picture depict?",
               {"Japanese Calendar", "Aztec Calendar", "Accadian Calendar", "Chinese Calendar"}, 2, Picture::Calendar),
        typed(20, 20, "The Althing is the oldest surviving parliament in the world. In which country is it situated?",
              capitals, "ICELAND"),
        typed(21, 60, "Expand NASDAQ.", capitals, "NATIONAL ASSOCIATION OF SECURITY DEALER'S AUTOMATED QUOTATION", 0,
              Picture::Exchange),
        choice(22, 25, "Which of the following numbers is 14th February most connected to?",
               {"14 , 7", "82 , 8", "14 , 28", "51 , 8"}, 3),
        choice(23, 20, "Identify the person.", {"Eileen Collins", "Sally Ride", "Mae Jemison", "Peggy Whitson"}, 0,
               Picture::Astronaut),
        typed(24, 20, "What is common to carrion, fish, hooded, sinaloa, and common? Answer in one four-letter word.",
              capitals, "CROW", 4),
        choice(25, 60, "Can you find the fifth term in the following series?\n77, 49, 36, 18, ...",
               {"4", "12", "16", "8"}, 3),
        choice(26, 60,
               "Jake learned how to count in a base different from 10, so that, for instance, instead of writing 136, "
               "he writes 253. In what base does he count? ",
               {"8", "7", "6", "11"}, 1),
        choice(27, 60, "Which of the following can be the area of of a regular nonagon with perimeter 66.6 cm?",
               {"338.52 cm^2", "406.57 cm^2", "599.4 cm^2", "406.57 cm^3"}, 0, Picture::Nonagon),
        choice(28, 60,
               "How far is the horizon from the top of a 125.7-meter-high lighthouse? (The earth can be considered "
               "spherical with a circumference of 40,000 km.)",
               {"40 km", "54.561 km", "30.1 km", "25 km"}, 0, Picture::Lighthouse),
        typed(
            29, 40,
            "An eight-digit number contains two 1's, two 2's, two 3's, and two 4's. The 1's are separated by one "
            "digit, the 2's by two digits, the 3's by three digits, and the 4's by four digits. What is the number?   "
            "Do not put commas.",
            "ANSWER HERE", "41312432"),
        typed(30, 60,
              "The three colored circles in the diagram above have radii of 1, 2, and 3, and each are tangent to the "
              "other two. A fourth interior circle is tangent to all three colored circles. What is the radius of the "
              "exterior circle (not pictured) that is tangent to the three colored circles?",
              "ANSWER HERE", "6", 2, Picture::Circles),
    };
    // at() is 1-based and relies on the ordering above; at(4) is bank[3].
    auto at = [&bank](int n) -> Question& { return bank[n - 1]; };
    at(4).secondText = QStringLiteral("SIGN, DONE, DUCT, FOUND, FIRM, TRACT, DENSE\nType in Upper Case Letters.");
    at(22).secondText = QStringLiteral("HINT - Valentinite (Sb2O3).");
    at(25).extraHeading = QStringLiteral("Tough Maths");
    at(30).extraHeading = QStringLiteral("THE LAST QUESTION");

    // Both quotes start as whatever correctAnswer() gives for the question; the next two lines
    // override one quote each.
    for (Question& q : bank) q.wrongQuote = q.timeOutQuote = q.correctAnswer();
    at(24).wrongQuote = QStringLiteral("CROW ");
    // The time-out quote for question 29 shows the answer with separators, even though the typed
    // answer must have none.
    at(29).timeOutQuote = QStringLiteral("41,312,432");

    using L = Lock;
    // Questions that are not listed here keep the lock values they had when their Question was
    // built.
    locks(at(11), L::None, L::None, L::Label);
    locks(at(13), L::None, L::Label, L::Label);
    locks(at(14), L::Label, L::Label, L::Label);
    locks(at(16), L::Both, L::Both, L::Label);
    locks(at(22), L::None, L::None, L::Label);
    // These five questions use Both for all three cases.
    for (int n : {15, 17, 18, 19, 25}) locks(at(n), L::Both, L::Both, L::Both);
    return bank;
}

}   // namespace

const std::vector<Question>& questionBank()
{
    // The static local is built on the first call, and every later call returns that same vector.
    static const std::vector<Question> bank = makeBank();
    return bank;
}

// at() throws std::out_of_range for any number outside 1 to 30. Number 0 wraps to a huge size_t
// index and throws as well.
const Question& question(int number) { return questionBank().at(static_cast<size_t>(number - 1)); }

}   // namespace tz::quiz
