#pragma once

#include "app/MainWindowStartup.h"

#include <QObject>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace pardex {

class DetailArea;
class MainForm;

// The controls the first activation sets up at its end, in a panel of the window's bottom line:
// the internal users' country field EditCountry and customer-number box CBCustNo, the dealer
// label and image, and the logo button BtnLogo ("Logo.jpg" or the maker's logo). After the start
// it shows, once, a message for each customer file that could not be read completely.
class StartupControls : public QObject {
    Q_OBJECT
public:
    StartupControls(MainFormState& state, MainForm& window, DetailArea& detailArea);

    QWidget* Panel() const { return m_panel; }

private:
    void FirstActivationDone();
    void ShowCustomerNotices();

    MainFormState& m_state;
    MainForm& m_window;
    DetailArea& m_detailArea;
    MainWindowStartup m_core;
    InternalUserControls m_internal;
    QWidget* m_panel = nullptr;
    QLineEdit* EditCountry = nullptr;
    QComboBox* CBCustNo = nullptr;
    QLabel* ImageDealer = nullptr;
    QLabel* LabelDealer = nullptr;
    QToolButton* BtnLogo = nullptr;
};

} // namespace pardex
