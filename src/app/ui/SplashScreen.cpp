/*
 * Builds a frameless, always-on-top splash window of fixed size with two text labels over a
 * painted product picture and name.
 */
#include "app/ui/SplashScreen.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace pardex {

SplashScreen::SplashScreen(const QString& dealerName, const QString& version)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SplashScreen"));
    setFixedSize(256, 255);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    m_labelTest = new QLabel(dealerName, this);
    m_labelTest->setObjectName(QStringLiteral("LabelTest"));
    m_labelTest->setGeometry(8, 200, 240, 20);
    m_labelVersion = new QLabel(QStringLiteral("Version ") + version, this);
    m_labelVersion->setObjectName(QStringLiteral("LabelVersion"));
    m_labelVersion->setGeometry(8, 226, 240, 20);
    m_labelVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Centring subtracts the window's centre from the screen's. On a 1920 x 1080 primary screen at
    // the origin that is (959, 539) − (127, 127) = (832, 412). Without a primary screen the window
    // keeps its default position.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void SplashScreen::paintEvent(QPaintEvent*)
{
    // The product picture: a stylised cylinder in the maker's blue.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The picture is redrawn in full on every paint, and the labels, as child widgets, paint over
    // it.
    painter.fillRect(rect(), Qt::white);
    const QColor blue(0x00, 0x91, 0xDC);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xE5, 0xE9, 0xEC));
    painter.drawRoundedRect(QRectF(40, 70, 150, 50), 8, 8);
    painter.setBrush(blue);
    painter.drawRoundedRect(QRectF(40, 70, 40, 50), 6, 6);
    painter.setBrush(QColor(0x78, 0x82, 0x8B));
    painter.drawRect(QRectF(190, 90, 36, 10));
    painter.setPen(blue);
    QFont font = painter.font();
    font.setPointSize(22);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 140, 256, 40), Qt::AlignCenter, QStringLiteral("Pardex"));
}

} // namespace pardex
