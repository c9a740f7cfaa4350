#include "platform/form.h"

#include "platform/twips.h"
#include "shared/forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>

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

Form::Form(Forms& forms_, const Style& style) : QMainWindow(nullptr), forms(forms_), style_(style)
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

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("body"));
    auto* outer = new QVBoxLayout(central);
    Image1 = new QLabel(central);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(tile_);
    Image1->setFixedSize(twips::toPixels(tileTwips), twips::toPixels(tileTwips));
    Image1->setVisible(style.imageVisible && !tile_.isNull());
    outer->addWidget(Image1);
    lblNotice = new QLabel(central);
    lblNotice->setObjectName(QStringLiteral("lblNotice"));
    lblNotice->setWordWrap(true);
    lblNotice->setStyleSheet(QStringLiteral("QLabel { color: #7a0000; background: #ffffcc; padding: 4px; }"));
    lblNotice->hide();
    outer->addWidget(lblNotice);
    body_ = new QVBoxLayout;
    outer->addLayout(body_);
    outer->addStretch(1);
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
    // Positions are counted from the inner area's corner, as the tiles cover it.
    for (const QPoint& at : tilePositions(twips::fromPixels(outer.width()), twips::fromPixels(outer.height())))
        painter.drawPixmap(twips::toPixels(at.x()), twips::toPixels(at.y()), tile_);
}

void Form::showNotice(const QString& text)
{
    lblNotice->setText(text);
    lblNotice->setVisible(!text.isEmpty());
}

QString Form::noticeText() const { return lblNotice->text(); }

void Form::mnuHelp_Click()
{
    if (!style_.helpFile.isEmpty())
        forms.showHelp(style_.helpFile);
}

void Form::closeEvent(QCloseEvent* event)
{
    // The close box acts as the screen's Exit, and only while Exit is offered.
    event->ignore();
    if (mnuExit->isEnabled())
        mnuExit_Click();
}

BusyPointer::BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
BusyPointer::~BusyPointer() { QApplication::restoreOverrideCursor(); }
