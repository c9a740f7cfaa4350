// Inline definitions kept apart from their header, which no check would compile.
#include <QWidget>
