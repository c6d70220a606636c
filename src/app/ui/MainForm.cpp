#include "app/ui/MainForm.h"

namespace pardex {

MainForm::MainForm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Pardex"));
    resize(1100, 720);
}

}  // namespace pardex
