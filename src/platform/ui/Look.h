#pragma once
// The framework's look: fonts and colours shared by every screen.
#include <QColor>
#include <QFont>

namespace vorne::ui::look {

inline const QColor navy{0, 0, 128};
inline const QColor white{255, 255, 255};
inline const QColor buttonFace{240, 240, 240};
inline const QColor silver{192, 192, 192};
// Text of a control that cannot be used.
inline const QColor disabledText{128, 128, 128};

// "MS Sans Serif" 8 pt, or the nearest sans-serif font the machine has.
QFont defaultFont();
// The speed buttons' bold face.
QFont buttonFont();

constexpr int toolBarPanelHeight = 37;

} // namespace vorne::ui::look
