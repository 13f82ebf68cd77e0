#pragma once
// A scenario: what a person does in the host and what they expect to see, one step a line.
// `#` starts a comment (outside the step's text), blank lines are skipped, the first word is the
// verb and the rest of the line its argument. Unknown verbs are refused before anything runs.
#include <QString>
#include <QStringList>
#include <vector>

namespace vorne::host {

struct ScenarioStep {
    int line = 0;     // 1-based line of the file
    QString verb;     // as written in the verb table
    QString argument; // the rest of the line, trimmed
};

// Throws vorne::Exception naming the line of the first unknown verb or missing argument.
std::vector<ScenarioStep> parseScenario(const QString& text);
// Reads and parses a scenario file.
std::vector<ScenarioStep> readScenario(const QString& path);

// The verbs a scenario knows, in the order the README lists them.
const QStringList& scenarioVerbs();

// "NAME rest of the line" split at the first blank; a quoted first word keeps its blanks.
struct NameAndText {
    QString name;
    QString text;
    bool quoted = false;
};
NameAndText splitNameAndText(const QString& argument);

} // namespace vorne::host
