// Built as a core file by the boundary checks, with WIDGET_HEADER naming a widget header in one
// of its spellings: the core must fail to compile it.
#include WIDGET_HEADER
