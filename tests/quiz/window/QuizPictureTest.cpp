/*
 * Renders each question picture onto a paint device whose engine keeps only the text items drawn,
 * then checks that no drawn text contains the answer or a telling start of one of its words. Both
 * the text and the giveaways are folded the same way before comparison. The total number of
 * pictures and one known drawn word show that rendering reached the recorder.
 */
#include <gtest/gtest.h>

#include <QPaintEngine>
#include <QRegularExpression>

#include "common/testkit/TestSession.h"
#include "quiz/QuestionBank.h"
#include "quiz/QuizRules.h"
#include "quiz/windows/QuizPicture.h"

using tz::testkit::TestSession;
using namespace tz::quiz;

namespace {

// A paint device that keeps only the texts drawn on it.
class TextRecorder : public QPaintEngine {
public:
    // Claiming every feature lets the painter hand text straight to drawTextItem instead of
    // emulating it through other calls.
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState&) override {}
    // The only drawing call that keeps anything.
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    QStringList texts;
};

// A paint device of a given size at 96 dpi and 32-bit depth, whose painting goes to the recording
// engine.
class TextDevice : public QPaintDevice {
public:
    explicit TextDevice(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    // Mutable because paintEngine() is const and must return a non-const engine.
    mutable TextRecorder engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        // Every other metric reads as 0.
        default: return 0;
        }
    }

private:
    QSize size_;
};

// Letters compared as heard: "Accadian" and "Akkad" share their start.
QString folded(const QString& text) { return text.toLower().replace(QLatin1Char('c'), QLatin1Char('k')); }

// What would give the answer away: the answer whole, and the start of each of its
// words (four letters or more) that no wrong option has too.
QStringList giveaways(const Question& q)
{
    // Folding both sides alike means "Accadian" becomes "akkadian" and still matches a giveaway
    // taken from "Akkad".
    const QString answer = q.correctAnswer();
    QStringList found{folded(answer)};
    static const QRegularExpression nonWord(QStringLiteral("[^A-Za-z0-9]+"));
    for (const QString& word : answer.split(nonWord, Qt::SkipEmptyParts)) {
        // Words shorter than four letters are skipped.
        if (word.size() < 4) continue;
        bool shared = false;
        for (int i = 0; i < q.options.size(); ++i)
            if (i != q.correctOption && q.options.at(i).contains(word, Qt::CaseInsensitive)) shared = true;
        // Five letters of a word that no wrong option contains, so a hypothetical answer word
        // "Forest" would add "fores".
        if (!shared) found << folded(word.left(5));
    }
    return found;
}

}   // namespace

TEST(QuizPictures, NoPictureNamesItsAnswer)
{
    TestSession session;
    int pictures = 0;
    QStringList drawn;
    for (const Question& q : questionBank()) {
        if (q.picture == Picture::None) continue;
        const QString w = questionWindow(q.number);
        session.open(w);
        for (const char* name : {"Image1", "Image2"}) {
            auto* picture = TestSession::get<tz::QuizPicture>(w, QString::fromLatin1(name));
            // A window may lack either image control, in which case the lookup gives null.
            if (!picture) continue;
            ++pictures;
            TextDevice device(picture->size());
            // Paints the widget onto the device, so its engine collects every text item drawn.
            picture->render(&device);
            drawn << device.engine.texts;
            for (const QString& text : device.engine.texts)
                for (const QString& giveaway : giveaways(q))
                    EXPECT_FALSE(folded(text).contains(giveaway))
                        << "question " << q.number << " draws \"" << text.toStdString() << '"';
        }
    }
    // Counted across all question windows and both image controls.
    EXPECT_EQ(pictures, 16);
    // The texts were seen: the tablet of question 19 still names its months.
    EXPECT_TRUE(drawn.contains(QStringLiteral("Nisannu")));
}
