// The window pictures drawn by the asset generator are compiled in under ":/art/".
// The resource data itself is linked as object files (see CMakeLists.txt) so the linker keeps it.
#include <QDir>

namespace harukaze {
bool ArtResourcesLoaded() { return QDir(QStringLiteral(":/art")).exists(); }
}  // namespace harukaze
