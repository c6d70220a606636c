/*
 * Works out who runs the process. Current reads the account name, environment variables and host
 * name and passes them to FromFacts, which chooses among them by fixed fallbacks. A process-wide
 * override guarded by a mutex is checked first and, when set, returned as it is.
 */
#include "platform/UserIdentity.h"

#include <QSysInfo>
#include <QtGlobal>

#include <mutex>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>

#include <vector>
#endif

namespace pardex {

namespace {

std::mutex& OverrideMutex()
{
    static std::mutex m;
    return m;
}

std::optional<UserIdentity>& OverrideValue()
{
    static std::optional<UserIdentity> value;
    return value;
}

QString AccountName()
{
#ifdef Q_OS_UNIX
    // sysconf may report -1 when there is no fixed limit, and 16384 bytes are used then. On any
    // lookup failure, the name is empty and FromFacts falls back to the environment.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry {};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
#endif
    return {};
}

QString FirstLabel(const QString& name)
{
    // Returns the text before the first dot: "pc7.orvex.example" gives "pc7"; a name without a dot
    // is returned whole.
    return name.section(QLatin1Char('.'), 0, 0);
}

} // namespace

UserIdentity UserIdentity::FromFacts(const QString& accountName, const QString& envUserName,
    const QString& envUserDomain, const QString& envComputerName, const QString& hostName, const QString& dnsDomain)
{
    UserIdentity id;
    id.UserName = !accountName.isEmpty() ? accountName : envUserName;
    // Example: host "pc7.orvex.example" with no COMPUTERNAME gives "PC7".
    id.ComputerName = !envComputerName.isEmpty() ? envComputerName : FirstLabel(hostName).toUpper();
    if (!envUserDomain.isEmpty())
        id.UserDomain = envUserDomain;
    else if (!FirstLabel(dnsDomain).isEmpty())
        id.UserDomain = FirstLabel(dnsDomain).toUpper();
    else
        id.UserDomain = id.ComputerName;
    return id;
}

UserIdentity UserIdentity::Current()
{
    {
        // The lock covers only the read of the override; the system lookups below run without it.
        std::lock_guard lock(OverrideMutex());
        if (OverrideValue())
            return *OverrideValue();
    }
    QString envUser = qEnvironmentVariable("USERNAME");
    if (envUser.isEmpty())
        envUser = qEnvironmentVariable("USER");
    const QString host = QSysInfo::machineHostName();
    const qsizetype dot = host.indexOf(QLatin1Char('.'));
    // The DNS domain is everything after the first dot, so "pc7.orvex.example" gives
    // "orvex.example"; dot > 0 leaves a name that starts with a dot without a domain.
    const QString dnsDomain = dot > 0 ? host.mid(dot + 1) : QString();
    return FromFacts(AccountName(), envUser, qEnvironmentVariable("USERDOMAIN"), qEnvironmentVariable("COMPUTERNAME"),
        host, dnsDomain);
}

void UserIdentity::SetOverride(std::optional<UserIdentity> identity)
{
    std::lock_guard lock(OverrideMutex());
    OverrideValue() = std::move(identity);
}

} // namespace pardex
