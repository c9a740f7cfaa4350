#include "platform/form.h"

#include "core/files/drivepaths.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

// The pictures live in the static library, so they are registered by hand.
static void registerPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)registered;
}

namespace {
constexpr int tileTwips = 1440;

QString texturePath(Form::Texture texture)
{
    return texture == Form::Texture::B ? QStringLiteral(":/textures/textureB.bmp")
                                       : QStringLiteral(":/textures/textureA.bmp");
}
}  // namespace

Form::Form(Forms& forms_, FormHost& host, const Style& style)
    : QMainWindow(nullptr), forms(forms_), host_(host), style_(style)
{
    setObjectName(style.name);
    setWindowTitle(style.caption);
    registerPictures();
    if (style.texture != Texture::None)
        tile_.load(texturePath(style.texture));

    mnuExit = menuBar()->addAction(QStringLiteral("Exit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    connect(mnuExit, &QAction::triggered, this, [this] { mnuExit_Click(); });
    if (style.hasHelpEntry) {
        mnuHelp = menuBar()->addAction(QStringLiteral("Help"));
        mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
        connect(mnuHelp, &QAction::triggered, this, [this] { mnuHelp_Click(); });
    }

    // The holder sits at the inner area's corner, under everything, where the
    // first tile is painted, so it shows as part of the texture.
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("inner"));
    Image1 = new QLabel(central);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(tile_);
    Image1->setFixedSize(twips::toPixels(tileTwips), twips::toPixels(tileTwips));
    Image1->move(0, 0);
    Image1->setVisible(style.imageVisible && !tile_.isNull());

    // Panels scroll when the screen is smaller than the form needs; the tiles stay.
    scroller_ = new QScrollArea(central);
    scroller_->setObjectName(QStringLiteral("scroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidgetResizable(true);
    scroller_->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("body"));
    outer_ = new QVBoxLayout(content);
    lblNotice = new QLabel(content);
    lblNotice->setObjectName(QStringLiteral("lblNotice"));
    lblNotice->setWordWrap(true);
    lblNotice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblNotice->setStyleSheet(QStringLiteral("QLabel { color: #7a0000; background: #ffffcc; padding: 4px; }"));
    lblNotice->hide();
    outer_->addWidget(lblNotice);
    body_ = new QVBoxLayout;
    outer_->addLayout(body_);
    outer_->addStretch(1);
    scroller_->setWidget(content);
    content->setAutoFillBackground(false);  // setWidget turns it on
    auto* innerLayout = new QVBoxLayout(central);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    innerLayout->addWidget(scroller_);
    Image1->lower();
    setCentralWidget(central);
    resize(760, 560);
}

QVector<QPoint> Form::tilePositions(int outerWidthTwips, int outerHeightTwips)
{
    QVector<QPoint> tiles;
    for (int x = 0; x <= outerWidthTwips; x += tileTwips)
        for (int y = 0; y <= outerHeightTwips; y += tileTwips)
            tiles.append(QPoint(x, y));
    return tiles;
}

void Form::paintEvent(QPaintEvent*)
{
    if (tile_.isNull())
        return;
    QPainter painter(this);
    const QSize outer = frameGeometry().size();
    // Positions are counted from the inner area's corner (below the menu bar),
    // where the holder stands.
    painter.translate(centralWidget()->pos());
    for (const QPoint& at : tilePositions(twips::fromPixels(outer.width()), twips::fromPixels(outer.height())))
        painter.drawPixmap(twips::toPixels(at.x()), twips::toPixels(at.y()), tile_);
}

void Form::showNotice(const QString& text)
{
    // File errors carry host paths; users know their files by drive letter.
    lblNotice->setText(host_.paths().inDriveTerms(text));
    lblNotice->setVisible(!text.isEmpty());
}

void Form::appendNotice(const QString& text)
{
    if (!text.isEmpty())
        showNotice(lblNotice->text().isEmpty() ? text : lblNotice->text() + u' ' + text);
}

void Form::letBodyFill()
{
    delete outer_->takeAt(outer_->count() - 1);  // the stretch below the panels
    outer_->setStretchFactor(body_, 1);
}

namespace {
// The frame around a window as known today; none before the window manager has framed it.
QMargins frameAround(const QWidget* window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}
}  // namespace

QRect Form::fittedInside(const QRect& room, const QRect& inner, const QMargins& frame)
{
    QRect outer(inner.topLeft(), inner.size().boundedTo(room.size().shrunkBy(frame)));
    outer = outer.marginsAdded(frame);
    outer.moveRight(std::min(outer.right(), room.right()));
    outer.moveBottom(std::min(outer.bottom(), room.bottom()));
    outer.moveLeft(std::max(outer.left(), room.left()));
    outer.moveTop(std::max(outer.top(), room.top()));
    return outer.marginsRemoved(frame);
}

QMargins Form::expectedFrame() const
{
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        const QMargins frame = frameAround(other);
        if (other != this && !frame.isNull())
            return frame;
    }
    return {};
}

void Form::fitScreen(const QMargins& frame, bool place)
{
    const QScreen* on = screen();
    if (!on || testAttribute(Qt::WA_DontShowOnScreen))
        return;
    const QRect fits = fittedInside(on->availableGeometry(), geometry(), frame);
    if (fits.size() != size())
        resize(fits.size());
    if (place && fits.topLeft() != geometry().topLeft())
        move(fits.topLeft() - QPoint(frame.left(), frame.top()));
}

void Form::showEvent(QShowEvent* event)
{
    // Never larger than the screen it opens on; the panels scroll instead. A window shown for
    // the first time has no frame yet: it is sized for the frame the others have and placed by
    // the window manager, then fitted again once its own frame is known.
    const QMargins frame = frameAround(this);
    refitOnceFramed_ = frame.isNull();
    fitScreen(refitOnceFramed_ ? expectedFrame() : frame, !refitOnceFramed_);
    QMainWindow::showEvent(event);
}

bool Form::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    if (refitOnceFramed_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize) && isVisible()) {
        const QMargins frame = frameAround(this);
        if (!frame.isNull()) {
            refitOnceFramed_ = false;
            fitScreen(frame, true);
        }
    }
    return handled;
}

QString Form::noticeText() const { return lblNotice->text(); }

void Form::mnuHelp_Click()
{
    if (!style_.helpFile.isEmpty())
        host_.showHelp(style_.helpFile);
}

void Form::closeEvent(QCloseEvent* event)
{
    // The close box acts as the screen's Exit, and only while Exit is offered.
    event->ignore();
    if (mnuExit->isEnabled())
        mnuExit_Click();
}
