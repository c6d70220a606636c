// A customer-data folder to go with a (scaled) catalogue (`--customer-out DIR`): the files a plant
// keeps beside the program, sized by the catalogue, so that reading customer data and building the
// model with it can be measured at 1x and at Nx. The files are those of data/demo-customer, in
// plain text (no enciphered values), each holding as many entries per series as the demo's plant
// would: a net price for every tenth product, a storage place for every 25th, a material number
// for every 50th, every 40th product preferred, own kits and spare parts, and halls with lines.
#include "Stages.h"

#include <QDir>
#include <QFile>

namespace catgen {

namespace {

// One customer file: UTF-8 with byte-order mark, CR LF, as the plant's editor writes it.
void WriteCustomerFile(const QString& folder, const QString& name, const QStringList& lines)
{
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Fail("cannot write %s", qPrintable(file.fileName()));
}

// Every `step`-th current product of the catalogue (in PARTNO_ order), starting at `offset`.
std::vector<const Product*> Every(const Catalogue& c, int step, int offset)
{
    std::vector<const Product*> out;
    for (std::size_t i = std::size_t(offset); i < c.products.size(); i += std::size_t(step))
        out.push_back(&c.products[i]);
    return out;
}

} // namespace

void WriteCustomerData(const Catalogue& c, const QString& folder)
{
    if (!QDir().mkpath(folder))
        Fail("cannot create %s", qPrintable(folder));

    QStringList prices {"; Net prices of the plant's framework contract, EUR per piece.", "[Settings]",
        "AdditionalInformationDescription=Net price EUR", "EmptyValueAdditionalInformation=on request",
        "ColumnAlignmentLeft=0", "Color=$00006400", "", "[Additional_Information]"};
    for (const Product* p : Every(c, 10, 3))
        prices << p->partNo + '=' + QString::number(5 + p->partNo.toLongLong() % 1900) + ','
                + QStringLiteral("%1").arg(p->partNo.toLongLong() % 97, 2, 10, QLatin1Char('0'));
    WriteCustomerFile(folder, "AdditionalInformation1_NetPrice.txt", prices);

    QStringList storage {"; Where the plant keeps its stock.", "[Settings]",
        "AdditionalInformationDescription=Storage place", "EmptyValueAdditionalInformation=not stocked", "AllowEdit=1",
        "ShowFilter=1", "ColumnAlignmentLeft=1", "Color=$00E6D8AD", "", "[Additional_Information]"};
    for (const Product* p : Every(c, 25, 7)) {
        const qlonglong n = p->partNo.toLongLong();
        storage << p->partNo
                + QStringLiteral("=Hall %1 \u2013 rack %2, bin %3").arg(1 + n % 4).arg(1 + n % 23).arg(n % 40);
    }
    WriteCustomerFile(folder, "AdditionalInformation2_Storage.txt", storage);

    QStringList keys {"; Material numbers of the plant for Orvex products.", "[Settings]",
        "AdditionalSearchDescription=Plant material no.", "ShowFastType=1", "ShowInTree=1", "Color=$0000D7FF",
        "BackColor=$00CEFFFF", "", "[Additional_SearchKey]"};
    int material = 9100000;
    for (const Product* p : Every(c, 50, 11))
        keys << QString::number(++material) + '=' + p->partNo + ';' + p->typeCode;
    WriteCustomerFile(folder, "AdditionalSearchkey.txt", keys);

    QStringList preferred {"; Products the plant prefers.", "[Settings]", "FilterDescriptionShort=Preferred",
        "FilterDescriptionLong=Preferred products of the plant", "FilterHint=Show only the products the plant prefers",
        "ShowInTree=1", "AllowEdit=1", "Color=$00FFFFFF", "ColorBack=$00008000", "", "[PartNumbers]"};
    for (const Product* p : Every(c, 40, 5))
        preferred << p->partNo;
    WriteCustomerFile(folder, "ProductFilter1_Preferred.txt", preferred);

    // Own products: kits of catalogue products and spare parts, 40 for each copy of the range.
    QStringList own {"; Kits and spare parts of the plant that Orvex does not list.", "[Settings]",
        "Description=Plant kits", "ColorFont=$00FFFF44", "ColorBack=$00A8A800", "Description2=Own spare parts",
        "ColorFont2=$00D0E0FF", "ColorBack2=$000060C0", "ShowInTree=1", "SortOnTop=0", "", "[Additional_Products]"};
    const std::vector<const Product*> kits = Every(c, int(c.products.size()) / (40 * c.scale), 17);
    for (std::size_t i = 0; i < kits.size() && i < std::size_t(40 * c.scale); ++i) {
        const Product& p = *kits[i];
        const bool kit = i % 2 == 0;
        own << QStringLiteral("%1;%2-%3-PL;%4 %3;;%5;;;%6")
                   .arg(990000000 + qlonglong(i) + 101)
                   .arg(kit ? "KIT" : "SPARE")
                   .arg(p.typeCode.section('-', 0, 1))
                   .arg(kit ? "Kit with" : "Spare part for")
                   .arg(kit ? 1 : 2)
                   .arg(kit ? p.partNo + "|1" : QString());
    }
    WriteCustomerFile(folder, "AdditionalProducts.txt", own);

    // Halls with three lines each, one hall for each copy of the range, 20 products per line.
    QStringList nodes {
        "; The plant's own structure: halls and lines.", "[Settings]", "Color=$00FF901E", "", "[TreeNodes]", "Plant"};
    QStringList lines;
    std::size_t next = 13;
    for (int hall = 1; hall <= c.scale; ++hall) {
        nodes << QStringLiteral("%1=Assembly hall %1").arg(hall);
        for (int line = 1; line <= 3; ++line) {
            nodes << QStringLiteral("%1.%2=Line %2").arg(hall).arg(line);
            lines << QString() << QStringLiteral("[%1.%2]").arg(hall).arg(line);
            for (int k = 0; k < 20; ++k, next = (next + 397) % c.products.size())
                lines << c.products[next].partNo;
        }
    }
    WriteCustomerFile(folder, "AdditionalTreeNodes.txt", nodes + lines);
}

} // namespace catgen
