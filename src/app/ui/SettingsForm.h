/*
 * Declares the settings dialog, which shows and edits a SettingsState held by reference.
 * SettingsWiring builds that state, opens this dialog modally over the main window and reads the
 * state back once exec returns. Build creates the widgets, and Render brings them in line with the
 * state. The one outgoing signal asks the owner for a manual version check.
 */
#pragma once

#include "app/SettingsState.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace pardex {

// The settings dialog (Settings). It renders a SettingsState and forwards every change to it; the
// state decides what is enabled, shown and selected.
class SettingsForm : public QDialog {
    Q_OBJECT
public:
    // The state must outlive the dialog: SettingsWiring keeps both on its stack, with the state
    // declared first.
    SettingsForm(SettingsState& state, QWidget* parent);

    // Offers "Check for New Version now" (enabled only when a check is given).
    void SetVersionCheckAvailable(bool available);

Q_SIGNALS:
    // SettingsWiring relays this to its version check and passes this dialog as the parent of
    // whatever the check shows.
    void CheckForNewVersionRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void Render();
    QRadioButton* RangeRadio(RangeButton button) const;

    SettingsState& m_state;
    bool m_rendering = false;

    QGroupBox* GroupRange = nullptr;
    QRadioButton* US = nullptr;
    QRadioButton* EU = nullptr;
    QRadioButton* WW = nullptr;
    QRadioButton* RBLimited = nullptr;
    QLabel* LabelHint = nullptr;
    QGroupBox* GroupLanguage = nullptr;
    QCheckBox* OverwriteLanguage = nullptr;
    QComboBox* LanguageCB_Settings = nullptr;
    QCheckBox* CheckBoxMatchcode = nullptr;
    QCheckBox* CBLiveIDCodeSearch = nullptr;
    QCheckBox* CheckBoxOutdatedProducts = nullptr;
    QCheckBox* CheckBoxStayOnTop = nullptr;
    QCheckBox* CheckBoxButtonsWithText = nullptr;
    QCheckBox* CBHTTPS = nullptr;
    QLabel* LabelMaxHistoryItems = nullptr;
    QSpinBox* SpinEditMaxHistoryItems = nullptr;
    QLabel* LabelBrowser = nullptr;
    QComboBox* CBBrowser = nullptr;
    QGroupBox* GroupPartsList = nullptr;
    // Indexed by PartsListPlacement values, with PartsListPlacementCount entries that stay null
    // until set.
    std::array<QRadioButton*, PartsListPlacementCount> m_placement {}; // by PartsListPlacement
    QGroupBox* GroupBasketTarget = nullptr;
    QRadioButton* RB_OLS = nullptr;
    QRadioButton* RB_OSP = nullptr;
    QGroupBox* GroupInternal = nullptr;
    QCheckBox* UseSAPConnection = nullptr;
    QLabel* LabelSAPLanguage = nullptr;
    QLineEdit* EditSAPLanguage = nullptr;
    QLabel* LabelSAPTransaction = nullptr;
    QComboBox* ComboBoxSAPTransaction = nullptr;
    QLabel* LabelWaitUntilReturn = nullptr;
    QLineEdit* EditWaitUntilReturn = nullptr;
    QLabel* LabelSAPDescription = nullptr;
    QLineEdit* EditSAPDescription = nullptr;
    QCheckBox* TRS_Copy = nullptr;
    QCheckBox* CBConfigHack = nullptr;
    QLabel* LabelUserIDCaption = nullptr;
    QLabel* LabelUserID = nullptr;
    QLabel* LabelUserDomain = nullptr;
    QLabel* LabelWindowsLanguageIDCaption = nullptr;
    QLabel* LabelWindowsLanguageID = nullptr;
    // SettingsWiring sets its availability before each exec, from whether SetVersionCheck was
    // given a function.
    QPushButton* ButtonCheckforNewVersion = nullptr;
    QPushButton* ButtonOK = nullptr;
};

} // namespace pardex
