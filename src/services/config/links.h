#pragma once

#include <string_view>

namespace kv {

/// The pages that the game can open. Each one's address stands under its name in the "links" of `config.json`.
enum class Link {
    StorePage,
    PhotoPage,
    MessagePage,
    VideoChannel,
    PersonalPage,
    NetworkA,
    NetworkB,
    PollForm,
    Referral,
    SupportMail,
};

namespace Links {

/// It has an https or mailto address. The button of a link without one is hidden.
bool Has(Link link);

/// False when nothing was opened.
bool Open(Link link);
/// Opens `SupportMail` with a mail begun.
bool OpenSupportMail(std::string_view subject, std::string_view body);

}  // namespace Links
}  // namespace kv
