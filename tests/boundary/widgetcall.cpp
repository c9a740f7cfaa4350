// Built as a core file by the boundary checks: it calls a widget function without including its
// header, in a function nothing calls, of the form its WIDGET_CALL_... definition names (a plain
// function without one). The core's build must refuse each form.
#ifdef WIDGET_CALL_WEAK
#define WIDGET_FUNCTION [[gnu::weak]] static
#else
#define WIDGET_FUNCTION static
#endif

class QApplication {
public:
    WIDGET_FUNCTION void beep();
};

#if defined(WIDGET_CALL_INLINE)
inline void ringFromTheCore()
{
    QApplication::beep();
}
#elif defined(WIDGET_CALL_STATIC)
[[maybe_unused]] static void ringFromTheCore()
{
    QApplication::beep();
}
#elif defined(WIDGET_CALL_UNNAMED_NAMESPACE)
namespace {
[[maybe_unused]] void ringFromTheCore()
{
    QApplication::beep();
}
}  // namespace
#else
void ringFromTheCore()
{
    QApplication::beep();
}
#endif
