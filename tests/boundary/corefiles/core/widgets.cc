// Kept apart from a header, which no check would compile.
#include <QWidget>
