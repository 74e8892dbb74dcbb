#pragma once

// The numbers by which the server knows where an advertisement stands and what it is for.
namespace lumaloo {

/// Names the reward flow of a video. It travels with the video, and decides how its close is settled.
namespace VideoPoints {
/// The welfare buttons, and the spinning ring's red packet.
inline constexpr int kWelfare = 7001;
inline constexpr int kSignInPacket = 7002;
inline constexpr int kGamePacket = 7101;
/// The daily sign-in, and a red packet opened from nowhere in particular.
inline constexpr int kSignIn = 8001;
inline constexpr int kPoolBigPacket = 1011;
inline constexpr int kPoolSmallPacket = 2011;
inline constexpr int kPoolKeepSaving = 3011;
}  // namespace VideoPoints

/// The positions that the operator can switch off, one for each kind.
namespace AdPositions {
inline constexpr int kRewarded = 101;
inline constexpr int kInterstitial = 102;
inline constexpr int kFeed = 103;
inline constexpr int kBanner = 104;
}  // namespace AdPositions

/// The places of a show, which the operator can ban for a player.
namespace PageCodes {
inline constexpr const char* kWelfareVideo = "111";
inline constexpr const char* kSplash = "115";
inline constexpr const char* kSignInVideo = "116";
inline constexpr const char* kInterstitial = "124";
inline constexpr const char* kFeed = "127";
inline constexpr const char* kBanner = "130";
}  // namespace PageCodes

}  // namespace lumaloo
