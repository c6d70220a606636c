#pragma once
// Who runs the program: the user name, the user's domain and the computer name, as the key
// derivation of enciphered customer files and the internal-user check need them.

#include <QString>

#include <optional>

namespace pardex {

struct UserIdentity {
    QString UserName; // the login name, as the system spells it
    QString UserDomain; // the domain the user belongs to; empty when there is none
    QString ComputerName; // upper case, without domain

    // The identity of the user running this process:
    // - UserName: the account name of the process owner; "USERNAME" or "USER" when that is unknown.
    // - UserDomain: the environment variable "USERDOMAIN" when set (Windows sets it; a Linux site
    //   can set it to share its domain key); otherwise the first label of the host's DNS domain in
    //   upper case ("pc7.orvex.example" -> "ORVEX"); otherwise the computer name, as Windows does
    //   for a computer outside a domain.
    // - ComputerName: "COMPUTERNAME" when set, else the first label of the host name, upper case.
    // An override set with SetOverride (tests, demo mode) replaces all of it.
    static UserIdentity Current();

    // Replaces what Current() returns for this process; nullopt goes back to the system's values.
    static void SetOverride(std::optional<UserIdentity> identity);

    // The part of the computation above that does not touch the system, for tests.
    static UserIdentity FromFacts(const QString& accountName, const QString& envUserName, const QString& envUserDomain,
        const QString& envComputerName, const QString& hostName, const QString& dnsDomain);
};

} // namespace pardex
