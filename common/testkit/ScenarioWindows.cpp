// Steps on whole windows: open, the close box, and what the title bar and the frame do.
#include "common/Form.h"
#include "common/Forms.h"
#include "common/testkit/ScenarioSteps.h"

namespace tz::testkit {
namespace {

void open(ScenarioContext&, const QStringList& w)
{
    const QString form = wordText(w, 1);
    if (!Forms::isRegistered(form)) fail(QStringLiteral("no window named %1").arg(form));
    Forms::show(form);
}

void close(ScenarioContext&, const QStringList& w) { resolveForm(wordText(w, 1))->close(); }

// A window whose flags are customised shows only the boxes it names.
bool hasTitleBox(const Form* f, Qt::WindowType box)
{
    const Qt::WindowFlags flags = f->windowFlags();
    return !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(box);
}

Form* formWithBox(const QStringList& w, Qt::WindowType box, const char* boxName)
{
    Form* f = resolveForm(wordText(w, 1));
    if (!hasTitleBox(f, box)) fail(QStringLiteral("window %1 has no %2 box").arg(w.at(1), QLatin1String(boxName)));
    return f;
}

void minimise(ScenarioContext&, const QStringList& w)
{
    formWithBox(w, Qt::WindowMinimizeButtonHint, "minimise")->showMinimized();
}

void maximise(ScenarioContext&, const QStringList& w)
{
    formWithBox(w, Qt::WindowMaximizeButtonHint, "maximise")->showMaximized();
}

void restore(ScenarioContext&, const QStringList& w)
{
    Form* f = resolveForm(wordText(w, 1));
    if (!f->isMinimized() && !f->isMaximized())
        fail(QStringLiteral("window %1 is neither minimised nor maximised").arg(w.at(1)));
    f->showNormal();
}

// resize WINDOW WIDTH HEIGHT: its frame dragged to that outer size in pixels, as far as
// its limits let it.
void resize(ScenarioContext&, const QStringList& w)
{
    Form* f = resolveForm(wordText(w, 1));
    const QSize size(parseInt(wordText(w, 2)), parseInt(wordText(w, 3)));
    if (f->minimumSize() == f->maximumSize()) fail(QStringLiteral("window %1 has a fixed size").arg(w.at(1)));
    if (f->isMinimized() || f->isMaximized())
        fail(QStringLiteral("window %1 is minimised or maximised; restore it first").arg(w.at(1)));
    f->resize(size);
}

}   // namespace

void addWindowSteps(StepTable& table)
{
    table.insert({
        {QStringLiteral("open"), &open},
        {QStringLiteral("close"), &close},
        {QStringLiteral("minimise"), &minimise},
        {QStringLiteral("maximise"), &maximise},
        {QStringLiteral("restore"), &restore},
        {QStringLiteral("resize"), &resize},
    });
}

}   // namespace tz::testkit
