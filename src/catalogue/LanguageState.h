#pragma once
// The current user-interface language and every value derived from it: the core of
// ApplyLanguage. The main window, the link builder, the product model and the tree read these
// values; the widgets only render them.

#include "base/SiteSettings.h"
#include "catalogue/ProgramStrings.h"

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

namespace pardex {

// The values derived from the current language.
struct LanguageValues {
    int Position = -1; // language index; -1 before the first ApplyLanguage
    int ProductStringBlock = 0; // b: 1-25, 98 (Catalan), 99 (Estonian)
    QString SiteBase; // "https://" + international host + "/" (Chinese host for 61)
    QString SalesCode; // line 3
    QString LocalePath; // line 4, such as "de-at_at"
    QString ServiceLocale; // line 5
    QString ShortLanguage; // line 6
    QString CountryLanguagePath; // last two + "/" + first two characters of LocalePath: "at/de"
    QString CountrySite; // "https://www." + line 8
    QString LoginUrl; // secure host + "/jsl/" + LocalePath + "/FORMDS/login?l_user="
    QString HintSuffix; // CR LF + line 9
    QString LengthCaption; // line 10
    QString StrokeLabel; // " " + line 11 + " "
    QString TrackingId; // 16 hex digits, empty when none is configured
    QString TrackingQuery; // "?fwacid=" + TrackingId (empty without an identifier)
    QString TrackingSuffix; // "&fwacid=" + TrackingId (empty without an identifier)
    int RegionIndex = 0; // 0-7, RegionIndexForLanguage (ProductModel.h)
    bool WebToolsActive = true;
    bool RightToLeft = false; // mirrored main window, entry panel right, logo toolbar left

    // The delivery-date button is offered only where the language has a sales code.
    bool DeliveryDateOffered() const { return SalesCode != QLatin1String("-"); }
};

// The derived values of the language at `position` (which must be a valid position).
LanguageValues DeriveLanguageValues(
    const ProgramStrings& strings, int position, const SiteSettings& site, bool forceHttps, QDate today);

// Holds the current language and applies a new one.
//
// ApplyLanguage(position) runs in this order:
//   1. WebToolsActive (today's date from the clock) and SiteBase;
//   2. the settings lines 3-11 of the new block into the derived values, the tracking
//      identifier of the position, the reading order and RegionIndex;
//   3. every language observer, in the order they were added, with the new state in place.
// Observers carry the parts of a switch that live elsewhere: translated descriptions
// (TranslateDescriptions, with ProductStringBlock()), renamed tree nodes (RenameTreeNodes),
// the captions of the windows. They may read the state but must not apply another language
// from inside the notification. The product model keeps the region it was built with; the
// RegionIndex here is the region of the current language.
class LanguageState {
public:
    using Clock = std::function<QDate()>;
    using Observer = std::function<void(const LanguageState&)>;

    explicit LanguageState(ProgramStrings strings, SiteSettings site = SiteSettings::Current());

    // Applies the language at `position`. Returns false and changes nothing when the position is
    // outside the language list.
    bool ApplyLanguage(int position);

    int Position() const { return m_values.Position; }
    const LanguageValues& Values() const { return m_values; }
    int ProductStringBlock() const { return m_values.ProductStringBlock; }
    int RegionIndex() const { return m_values.RegionIndex; }
    bool RightToLeft() const { return m_values.RightToLeft; }

    // Line i of the current language's block; empty before the first ApplyLanguage and for a
    // line outside the block.
    const QString& ProgramString(int line) const;

    const ProgramStrings& Strings() const { return m_strings; }

    // The settings dialog's force-HTTPS option (default on): SiteBase uses "http" when it is off.
    // Takes effect at the next ApplyLanguage.
    void SetForceHttps(bool on) { m_forceHttps = on; }
    bool ForceHttps() const { return m_forceHttps; }

    // Today's date for WebToolsActive; the system date unless replaced (tests, previews).
    void SetClock(Clock clock);
    // Site hosts and tracking identifiers; take effect at the next ApplyLanguage.
    void SetSiteSettings(const SiteSettings& site) { m_site = site; }

    // Registers a function called after every successful ApplyLanguage; returns its id.
    int AddLanguageObserver(Observer observer);
    void RemoveLanguageObserver(int id);

private:
    ProgramStrings m_strings;
    SiteSettings m_site;
    bool m_forceHttps = true;
    Clock m_clock;
    LanguageValues m_values;
    std::vector<std::pair<int, Observer>> m_observers;
    int m_nextObserverId = 1;
};

} // namespace pardex
