# Compiling less: the heavy toolkit and test headers are precompiled once per target. Every source
# still compiles on its own: a build with -DHARUKAZE_PCH=OFF checks that none relies on them.
option(HARUKAZE_PCH "Precompile the toolkit and test headers" ON)
# The core's folders and the window library compile in batches of eight files each; the checking
# build compiles the core one file at a time (-DHARUKAZE_UNITY=OFF), so that every file of it is
# still checked to include what it uses (a build with both options off checks the windows too).
option(HARUKAZE_UNITY "Compile the core's folders and the windows in batches" ON)

# Standard headers nearly every file of the game uses (the core's own files are light enough
# without a precompiled header).
set(HARUKAZE_STD_HEADERS <algorithm> <array> <cstdint> <functional> <string> <string_view> <vector>)
# Qt headers most windows include.
set(HARUKAZE_QT_HEADERS <QDialog> <QEvent> <QGridLayout> <QHBoxLayout> <QLabel> <QMdiArea>
    <QMdiSubWindow> <QMouseEvent> <QPainter> <QPixmap> <QPushButton> <QScrollBar> <QString> <QTimer>
    <QVBoxLayout> <QWidget>)

# harukaze_precompile(TARGET header...): the headers are compiled once for the target.
function(harukaze_precompile target)
  if(HARUKAZE_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    # gcc 12 loses the system-header status of <string> inside a precompiled header and then
    # reports its known false array-bounds and stringop-overflow warnings for std::string
    # concatenation (gcc bug 105651, mended in gcc 13). The clang checking build keeps both
    # warnings and the sanitizers.
    set(gcc12 "$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>")
    target_compile_options(${target} PRIVATE "$<${gcc12}:-Wno-array-bounds>" "$<${gcc12}:-Wno-stringop-overflow>")
  endif()
endfunction()
