/*
 * Finds the address configured under a link's enumerator name and hands it to the device. Each
 * call looks the address up again, so a reloaded configuration takes effect at once.
 */
#include "services/config/links.h"

#include <fmt/format.h>

#include <cctype>
#include <string>

#include "engine/base/enum_names.h"
#include "engine/platform/device.h"
#include "services/config/config.h"

namespace kv::Links {
namespace {

std::string AddressOf(Link link) {
    return Config::LinkAddress(EnumName(link));
}

std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // `std::isalnum` is undefined for negative values, hence the cast. Each byte of a
        // multi-byte character is escaped by itself, and a space becomes "%20".
        const auto byte = static_cast<unsigned char>(c);
        encoded += byte < 0x80 && std::isalnum(byte) ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace

bool Has(Link link) {
    return Device::IsSafeLink(AddressOf(link));
}

bool Open(Link link) {
    return Device::OpenLink(AddressOf(link));
}

bool OpenSupportMail(std::string_view subject, std::string_view body) {
    const std::string address = AddressOf(Link::SupportMail);
    // An address that already has a query is continued with '&', since a second '?' would not
    // start another.
    const char joiner = address.find('?') == std::string::npos ? '?' : '&';
    return Device::IsSafeLink(address) && Device::OpenLink(fmt::format("{}{}subject={}&body={}", address, joiner,
                                                                       PercentEncoded(subject), PercentEncoded(body)));
}

}  // namespace kv::Links
