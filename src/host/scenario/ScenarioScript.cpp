/*
 * Turns scenario text into the ordered list of steps the runner plays. Reading a file decodes it
 * as UTF-8 and passes the text to the parser, which drops comments and blank lines, parts verb
 * from argument and checks the verb against one shared list. The first bad line throws, so a
 * caller gets a complete list or none. Arguments keep their quotes here; splitting one into a name
 * and a text is a separate call.
 */
#include "host/scenario/ScenarioScript.h"

#include <QFile>

#include "core/Exception.h"

namespace vorne::host {

const QStringList& scenarioVerbs()
{
    static const QStringList verbs{
        QStringLiteral("menu"),           QStringLiteral("window"),         QStringLiteral("focus"),
        QStringLiteral("click"),          QStringLiteral("set"),            QStringLiteral("type"),
        QStringLiteral("key"),            QStringLiteral("row"),            QStringLiteral("rows"),
        QStringLiteral("answer"),         QStringLiteral("expect-message"), QStringLiteral("no-message"),
        QStringLiteral("expect-text"),    QStringLiteral("expect-enabled"), QStringLiteral("sql"),
        QStringLiteral("language"),       QStringLiteral("print"),          QStringLiteral("screenshot"),
        QStringLiteral("expect-file"),    QStringLiteral("wait"),           QStringLiteral("title"),
        QStringLiteral("expect-row"),     QStringLiteral("slow-printer"),
        QStringLiteral("select-rows"),    QStringLiteral("expect-clipboard"), QStringLiteral("title-menu"),
        QStringLiteral("context-menu"),   QStringLiteral("choose"),         QStringLiteral("save-as"),
        QStringLiteral("column-width"),   QStringLiteral("expect-width"),   QStringLiteral("expect-columns"),
        QStringLiteral("expect-contains"), QStringLiteral("shell"),
    };
    return verbs;
}

namespace {

// The verbs that stand alone; every other one needs an argument.
bool takesNoArgument(const QString& verb)
{
    return verb == QLatin1String("no-message");
}

// A `#` outside double quotes starts a comment.
QString withoutComment(const QString& line)
{
    // The quote state starts afresh on each line, and quotes have no escape. `click "a#b" # x`
    // keeps `click "a#b" `, while an unclosed quote shields every later `#` on its line.
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        if (line[i] == u'"')
            quoted = !quoted;
        else if (line[i] == u'#' && !quoted)
            return line.left(i);
    }
    return line;
}

} // namespace

std::vector<ScenarioStep> parseScenario(const QString& text)
{
    std::vector<ScenarioStep> steps;
    // Empty lines stay in the split, so index plus one is the line number shown in errors.
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        QString line = withoutComment(lines[i]).trimmed();
        if (line.isEmpty())
            continue;
        // Only a space ends the verb; a tab there stays part of it, and the step is rejected as
        // unknown.
        const qsizetype blank = line.indexOf(u' ');
        ScenarioStep step;
        step.line = i + 1;
        step.verb = blank < 0 ? line : line.left(blank);
        step.argument = blank < 0 ? QString() : line.mid(blank + 1).trimmed();
        if (!scenarioVerbs().contains(step.verb))
            throw Exception(QStringLiteral("linha %1: passo desconhecido \"%2\"").arg(step.line).arg(step.verb));
        // An argument of `""` passes, because the two quote characters are still in it.
        if (step.argument.isEmpty() && !takesNoArgument(step.verb))
            throw Exception(QStringLiteral("linha %1: o passo \"%2\" precisa de um argumento").arg(step.line).arg(step.verb));
        steps.push_back(std::move(step));
    }
    return steps;
}

std::vector<ScenarioStep> readScenario(const QString& path)
{
    QFile file(path);
    // Both values go into one arg call, so a `%2` inside the path is not taken for a placeholder.
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o cenário %1: %2").arg(path, file.errorString()));
    return parseScenario(QString::fromUtf8(file.readAll()));
}

NameAndText splitNameAndText(const QString& argument)
{
    NameAndText result;
    if (argument.startsWith(u'"')) {
        const qsizetype end = argument.indexOf(u'"', 1);
        // `"Save all" now` gives the name `Save all` and the text `now`; `""` gives an empty name,
        // still marked quoted. Without a closing quote the argument is split at its first space,
        // and the name keeps the opening quote.
        if (end > 0) {
            result.name = argument.mid(1, end - 1);
            result.text = argument.mid(end + 1).trimmed();
            result.quoted = true;
            return result;
        }
    }
    const qsizetype blank = argument.indexOf(u' ');
    result.name = blank < 0 ? argument : argument.left(blank);
    result.text = blank < 0 ? QString() : argument.mid(blank + 1).trimmed();
    return result;
}

} // namespace vorne::host
