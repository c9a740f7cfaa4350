// Built as a core file by the boundary checks: it calls a widget function without including its
// header, and nothing calls it. The core must fail to link it.
class QApplication {
public:
    static void beep();
};

void ringFromTheCore()
{
    QApplication::beep();
}
