#pragma once
// The end of the first activation as the window's widgets see it: the logo button, the dealer
// elements, the internal users' controls (PRICEUSERS is used here once and then released) and the
// customer-file messages, each handed out once.

#include "app/StartupExtras.h"

namespace pardex {

class MainFormState;

class MainWindowStartup {
public:
    explicit MainWindowStartup(MainFormState& state)
        : m_state(state)
    {
    }

    LogoButton Logo() const;
    DealerElements Dealer() const;
    // The country field and the customer-number box of an internal user; PRICEUSERS is released
    // afterwards, so a second call finds no price user.
    InternalUserControls InternalControls();
    QList<StartupNotice> CustomerNotices() const;

private:
    MainFormState& m_state;
};

} // namespace pardex
