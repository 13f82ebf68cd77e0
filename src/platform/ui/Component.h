#pragma once
// What every form component offers besides its Qt side: the exact class name the screens compare
// (a subclass that must not pass for its base overrides className), a tag, and its translatable
// texts addressed by property name ("Caption", "Hint", ...) for the translation components.
#include <QString>

namespace vorne::ui {

// A widget whose text the program writes already translated (a count, a figure) carries this
// property set to true; the window translator leaves it alone.
inline constexpr char kTranslatedByProgram[] = "vorneTranslatedByProgram";

// Property names are compared as the designer wrote them, without regard to case.
inline bool isProperty(const QString& property, const char* name)
{
    return property.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

class Component {
public:
    virtual ~Component() = default;

    virtual QString className() const = 0;

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Returns false when the component has no such text property.
    virtual bool setTextProperty(const QString& property, const QString& value)
    {
        (void)property;
        (void)value;
        return false;
    }
    virtual QString textProperty(const QString& property) const
    {
        (void)property;
        return {};
    }

private:
    int m_tag = 0;
};

} // namespace vorne::ui
