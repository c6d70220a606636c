#pragma once

#include <QWidget>

class QLabel;

namespace pardex {

// The splash window of start-up: borderless, on top, centred, white, 256 x 255, with the product
// picture, the dealer name (LabelTest) and "Version " + the program version (LabelVersion).
class SplashScreen : public QWidget {
    Q_OBJECT
public:
    SplashScreen(const QString& dealerName, const QString& version);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_labelTest;
    QLabel* m_labelVersion;
};

} // namespace pardex
