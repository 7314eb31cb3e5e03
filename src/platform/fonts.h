#pragma once
#include <QFont>
#include <QString>

namespace platform {

// The family to use for a family the windows name (Verdana, Arial Black, MS Sans Serif): the
// family itself where it is installed, else an installed close family.
QString ResolveFontFamily(const QString& family);

// A font as the windows describe it: family, point size, bold. A stand-in for a missing family
// is set a little smaller.
QFont ProgramFont(const QString& family, double pointSize, bool bold = false);

}  // namespace platform
