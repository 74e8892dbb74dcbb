#pragma once

#include <functional>
#include <string>

#include "engine/routines/task.hpp"

namespace lumaloo {

struct HttpRequest;

namespace HttpHelper {

/// The base address for posts: asked of the device once, and then kept.
const std::string& BaseUrl();

/// Posts an envelope with the login token. Gives the answer's text, which is empty when the status is
/// no success; no answer at all is thrown.
Task<std::string> DoPostCorvelEncryDataHasToken(std::string json);

// Whatever their names say, these two send a GET: to a path under the base address, with a query that
// has no "?". Any failure is logged and gives the empty text.
Task<std::string> DoPostCorvelNoToken(std::string api, std::string parms = "");
Task<std::string> DoPostCorvelHasToken(std::string api, std::string parms = "");

/// Sends until an attempt succeeds, half a second apart, making the request anew each time. Gives the
/// answer's text, or the empty text when every attempt has failed.
Task<std::string> SendWithRetries(std::function<HttpRequest()> makeRequest, int attempts);

/// A GET of a whole address, tried three times. The empty text when all fail.
Task<std::string> DoGetByTencent(std::string path);

}  // namespace HttpHelper
}  // namespace lumaloo
