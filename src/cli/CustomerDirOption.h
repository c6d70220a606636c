#pragma once
// The option "--customer-dir DIR" of the commands that build the product model: the customer
// data of that folder is read as the program reads it at start-up, with the current user's keys
// (search keys, additional information and messages here; product filters, additional products,
// "PartNumbers.txt" and extra tree nodes while the model is built).

#include "customerdata/CustomerData.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <memory>
#include <optional>

namespace pardex::cli {

// The keys of the current user, as the program derives them (internal user by domain, dealer
// edition of this build).
CipherKeys CurrentCipherKeys();

// Why folder cannot serve as the customer-data folder ("does not exist", "is not a folder",
// "cannot be read"), or empty when it can.
QString CustomerFolderProblem(const QString& folder);

class CustomerDirOption {
public:
    CustomerDirOption();
    void AddTo(QCommandLineParser& parser) const;
    // The loaded customer data, or an empty source when the option is not given; nullptr after
    // printing "pardex-cli COMMAND: …" when the folder cannot be used (CustomerFolderProblem).
    std::unique_ptr<CustomerDataSource> Load(const QCommandLineParser& parser, const QString& command) const;

private:
    QCommandLineOption m_option;
};

} // namespace pardex::cli
