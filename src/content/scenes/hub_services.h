#pragma once

namespace kv {

class Object;

/// Puts the services on the hub's object, with their offline providers: `AnalyticsManager`, `AdsManager`,
/// `PurchaseManager`, `InternetChecker`, `SocialManager` and `AudioManager` on the object itself, `SoundManager` and
/// `SoundPalette` below it.
void AddServices(Object& hub);

}  // namespace kv
