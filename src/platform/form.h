#pragma once

#include "core/host/busypointer.h"
#include "platform/formhost.h"

#include <QMainWindow>
#include <QMargins>
#include <QPixmap>
#include <QRect>
#include <QPoint>
#include <QVector>

#include <concepts>

class Forms;
class QAction;
class QLabel;
class QScrollArea;
class QVBoxLayout;

// Every screen of the program is a Form: a window with a menu bar (Exit, Help
// and what the screen adds), a tiled texture background, a notice line for
// failures that have no panel of their own, and a body where panels stack.
class Form : public QMainWindow {
    Q_OBJECT
public:
    enum class Texture { None, A, B };

    struct Style {
        QString name;         // object name, e.g. "frmStart"
        QString caption;      // window title
        Texture texture = Texture::A;
        bool imageVisible = false;  // the texture holder Image1 shown in the first tile's place
        QString helpFile;     // drive path opened by Help; empty = Help does nothing
        bool hasHelpEntry = true;
    };

    // The registry is the program's Forms, which every screen reaches as `forms`; the form itself
    // uses only its FormHost side, so the platform never needs the registry's declaration.
    template <std::derived_from<FormHost> Registry>
    Form(Registry& registry, const Style& style) : Form(registry, registry, style)
    {
    }

    // Runs once, after construction, at the form's first touch.
    virtual void Form_Load() {}

    // The tiles a form of this outer size in twips is painted with, column by
    // column from the left, each column from the top.
    static QVector<QPoint> tilePositions(int outerWidthTwips, int outerHeightTwips);

    // Where a window's inner area goes so that, with the frame the window manager puts
    // around it, the window lies inside the screen's room: no larger, and moved in only
    // as far as it stood out.
    static QRect fittedInside(const QRect& room, const QRect& inner, const QMargins& frame);

    // Shows a failure to the user; empty hides the line.
    void showNotice(const QString& text);
    void clearNotice() { showNotice(QString()); }
    // Adds the text to what the notice line already shows.
    void appendNotice(const QString& text);
    QString noticeText() const;

    const QString& helpFile() const { return style_.helpFile; }
    Texture texture() const { return style_.texture; }

    QAction* mnuExit = nullptr;
    QAction* mnuHelp = nullptr;
    QLabel* Image1 = nullptr;   // texture holder (96 x 96)
    QLabel* lblNotice = nullptr;

protected:
    Form(Forms& forms, FormHost& host, const Style& style);

    Forms& forms;

    // Where subclasses add their panels, top to bottom.
    QVBoxLayout* body() const { return body_; }
    // The body takes all the height the window has, for screens made of one
    // growing control; otherwise panels keep to the top.
    void letBodyFill();

    // Exit of the menu bar; each screen goes back one step in its own way.
    virtual void mnuExit_Click() {}
    void mnuHelp_Click();

    // Exit and the window's close box do the same.
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Makes the window with this frame fit the screen it opens on; placing it is left to
    // the window manager when asked.
    void fitScreen(const QMargins& frame, bool place);
    // The frame the window manager puts around a window of the program, as far as known
    // before this window is framed: the frame of any window of it that has been shown.
    QMargins expectedFrame() const;

    bool refitOnceFramed_ = false;
    FormHost& host_;
    Style style_;
    QPixmap tile_;
    QScrollArea* scroller_ = nullptr;
    QVBoxLayout* outer_ = nullptr;
    QVBoxLayout* body_ = nullptr;
};
