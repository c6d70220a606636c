#pragma once
// The online-basket hand-over page: a local HTML page that lists several products and holds a form
// whose button sends all of them to the basket service in one GET request (m_1, ic1_1, ic2_1, q_1,
// xm_1, m_2, …, fwacid). Every value is escaped; the form goes only to the basket address the
// caller gives, and only when that is a web address.

#include <QString>
#include <QStringList>

namespace pardex {

// The texts of the page that come from the language.
struct BasketPageCaptions {
    QString BasketCaption; // title and button: "Add to Online Basket"
    QString Quantity; // hint of EditNo
    QString PartNo; // result-list column 2
    QString Type; // column 1
    QString Description; // column 3
};

// One product line as Add2BasketHTMLAddLine takes it.
struct BasketLine {
    QString PartNo;
    QString Length;
    QString PackagingUnit;
    QString IdCode2;
    QString IdCode1;
    QString Description;
    QString TypeCode;
    QString Quantity;
};

// The quantity rounded up to the next multiple of the packaging unit when both are whole numbers
// (the packaging unit above zero); otherwise the quantity as it is.
QString RoundUpToPackagingUnit(const QString& quantity, const QString& packagingUnit);

// The form target: basketBase + "/addtobasket/wrap" (basketBase: SiteBase + "ols" or the sales
// platform); for the China language (position 61) with the online shop, the China site's
// "ols/addtobasket/wrap".
QString BasketFormAction(const QString& basketBase, bool chinaOnlineShop, const QString& chinaSiteBase);

class BasketPage {
public:
    // Add2BasketHTMLPrepareHeader: starts a page with heading; the logo links to siteBase.
    void PrepareHeader(const QString& heading, const QString& basketCaption, const QString& siteBase);
    // Add2BasketHTMLAddLine: line n (from 1). With roundUp the quantity is rounded up to the
    // packaging unit.
    void AddLine(int n, const BasketLine& line, bool roundUp = false);
    // The finished page (Add2BasketHTMLPrepareFooterAndSave without the saving). formAction must
    // be a web address (BasketFormAction); otherwise the page has no form.
    QString Finish(const QString& formAction, const QString& trackingId, const BasketPageCaptions& captions);

    int LineCount() const { return m_lines; }

private:
    QStringList m_head;
    QStringList m_rows; // BasketRows
    QStringList m_inputs; // BasketInputs
    int m_lines = 0;
};

// The inline drawing of the logo at the top of the page (our own).
QString BasketLogoSvg();

// Writes page as "Export.html" (UTF-8) in folder; the path, or empty with error set.
QString SaveBasketPage(const QString& folder, const QString& page, QString* error = nullptr);

} // namespace pardex
