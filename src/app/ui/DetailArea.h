#pragma once

#include "app/DetailAreaState.h"

#include <QPointer>
#include <QString>

#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;

class QScrollArea;

namespace pardex {

class MainFormState;
class DetailPictures;

// The detail area of the main window: part number, type code, description, banner, quantity and
// length boxes, the product toolbar, the link labels, the additional information, the custom
// buttons and the pictures. It renders the DetailAreaModel that BuildDetailArea gathers from the
// main window's state and forwards clicks; it decides nothing itself.
//
// A link label or a product button can get a context menu from elsewhere: a right click emits
// LinkMenuRequested with the link's kind (the object name of the label or button) and its address.
class DetailArea : public QWidget {
    Q_OBJECT
public:
    DetailArea(MainFormState& state, QWidget* parent);
    ~DetailArea() override;

    // Refills the area from the state; the pictures of a new product are asked for and arrive later.
    void Render();
    // The internal users' customer box and country field (texts) while the internal delivery-date
    // query applies; nullopt: the public query.
    void SetInternalCustomer(std::function<std::optional<std::pair<QString, QString>>()> source)
    {
        m_internalCustomer = std::move(source);
    }
    const DetailAreaModel& Model() const { return m_model; }
    DetailPictures& Pictures() { return *m_pictures; }

    // The height that shows the whole product column and the pictures at width (the window's
    // first-start layout asks for it); the area itself may be lower, its column then scrolls.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    // The input boxes of the area, which the window's key handling and tab chain include.
    QLineEdit* QuantityBox() const { return EditNo; }
    QLabel* QuantityLabel() const { return LabelQuantity; }
    QFrame* LengthPanel() const { return Panel_XLength; }
    QLabel* LengthLabel() const { return Label_X; }
    QLineEdit* LengthBox() const { return Edit_X; }
    QLabel* LengthRangeLabel() const { return LabelX2; }

Q_SIGNALS:
    // A right click on a link label or product button: kind is its object name ("LnkLabelDatasheet",
    // "BtnCAD", …), url the address it opens, globalPos where the menu belongs.
    void LinkMenuRequested(const QString& kind, const QString& url, const QPoint& globalPos);
    // BtnCopyAll was pressed: "Copy all" of the selected products.
    void CopyAllRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitColumn();
    void BuildToolbar();
    void BuildLinks(QVBoxLayout* into);
    QToolButton* MakeButton(const char* name, QWidget* parent);
    QLabel* MakeLink(const char* name);
    void RenderToolbar();
    void RenderLinks();
    void RenderAddInfo();
    void RenderQuickStart();
    // The address a product button or link label opens.
    QString UrlOf(QObject* control) const;
    void Open(const QString& target);
    void ButtonClicked(QToolButton* button);
    void OpenDocumentation();
    void OpenDataSheet();
    void AskDeliveryDate();
    // ImageSAPClick: the product's material overview in the SAP GUI.
    void StartSap();
    // BtnCheckConfigurationClick: the check runs beside the window; its answer is applied while
    // the product and codes checked are still shown, and what changed is told in a message box.
    void CheckConfiguration();
    void RunQuickStart(int number);
    void DownloadPictures();
    // DownloadDatasheet / DownloadRelDatasheet: the data sheet into a file the user names.
    void SaveDataSheetAs(bool reliability);
    void ShowAlternativesMenu(const QPoint& globalPos);

    MainFormState& m_state;
    DetailAreaModel m_model;
    DetailPictures* m_pictures = nullptr;
    QWidget* m_column = nullptr; // the product's column inside its scroll area
    QScrollArea* m_scroll = nullptr;
    QLayout* m_pictureColumn = nullptr;
    std::function<std::optional<std::pair<QString, QString>>()> m_internalCustomer;
    quint64 m_deliveryRequest = 0;
    bool m_checking = false;

    QWidget* ToolBarMain = nullptr;
    QWidget* ToolBarRelDataSheet = nullptr;
    QList<QToolButton*> m_productButtons;
    QList<QToolButton*> m_quickStart;
    QToolButton* BtnDocumentation = nullptr;
    QToolButton* BtnDataSheet = nullptr;
    QToolButton* BtnRelDataSheet = nullptr;
    QToolButton* BtnAccessories = nullptr;
    QToolButton* BtnReverseAccessories = nullptr;
    QToolButton* BtnCAD = nullptr;
    QToolButton* BtnSpareParts = nullptr;
    QToolButton* BtnUserManual = nullptr;
    QToolButton* BtnCopyAll = nullptr;
    QToolButton* BtnAdd2Basket = nullptr;
    QToolButton* ButtonAdd2Schemex = nullptr;
    QToolButton* BtnDeliveryDate = nullptr;
    QToolButton* BtnFiori = nullptr;
    QToolButton* ImageDOCIX = nullptr;
    QToolButton* ImageSAP = nullptr;
    QToolButton* BtnAppDepot = nullptr;
    QToolButton* BtnConfigure = nullptr;
    QToolButton* BtnCheckConfiguration = nullptr;
    QToolButton* ButtonGetLocalPIC = nullptr;

    QLabel* LabelPartNo = nullptr;
    QLabel* LabelTypeCode = nullptr;
    QLabel* LabelStar = nullptr;
    QLabel* LabelStar3 = nullptr;
    QLabel* LnkLabelFilter9 = nullptr;
    QLabel* LabelDESCRIPTION = nullptr;
    QLabel* PanelOutdatedProducts = nullptr;
    QLabel* Label_Add_Message = nullptr;
    QLabel* LabelQuantity = nullptr;
    QLineEdit* EditNo = nullptr;
    QFrame* Panel_XLength = nullptr;
    QLabel* Label_X = nullptr;
    QLineEdit* Edit_X = nullptr;
    QLabel* LabelX2 = nullptr;
    QLabel* LabelSearchSP = nullptr;
    QLabel* LabelDOCIX = nullptr;
    QLabel* Label_Add_Info[9] {};
    QList<QLabel*> m_links; // the link labels in their order
};

} // namespace pardex
