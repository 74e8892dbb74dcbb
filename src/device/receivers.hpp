#pragma once

/// The names of the scene objects that the phone sends its messages to.
namespace lumaloo::Receiver {

inline constexpr char kTools[] = "AndroidVantorTools";
inline constexpr char kLogin[] = "Login";
inline constexpr char kOrders[] = "DanJuPanel";
inline constexpr char kStore[] = "NativeCallback";

}  // namespace lumaloo::Receiver
