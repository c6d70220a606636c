#pragma once

#include <QMainWindow>

namespace pardex {

// The main window. It renders the state held by the core and forwards user events to it.
class MainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit MainForm(QWidget* parent = nullptr);
};

}  // namespace pardex
