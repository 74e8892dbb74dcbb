/*
 * Stands in the HTTP client's way and lets chance decide whether a request fails, waits, or comes
 * back with a damaged body. Install hooks Carry in; Carry notes the request through Open, draws
 * its fault, then throws, waits or awaits the real send, and passes the answer's body through
 * Spoil. Random choices come from one seeded sequence that concurrent requests share, so they
 * depend on the order in which requests start and resume as well as on the seed.
 */
#include "netfaults/fault_line.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "engine/crypto/encoding.hpp"
#include "engine/files/files.hpp"
#include "engine/files/settings.hpp"
#include "engine/json/json.hpp"
#include "engine/routines/wait.hpp"

namespace lumaloo {
namespace {

constexpr std::string_view kEnvelopePath = "advertising/interfaceProcessor";
constexpr double kLongestRefusalSeconds = 2;
constexpr int kMostGarbageBytes = 300;

/// What a broken proxy or a captive portal might send instead.
const std::vector<std::string> kNotJson = {"",
                                           " ",
                                           "<html><body><h1>502 Bad Gateway</h1></body></html>",
                                           "OK",
                                           "{",
                                           "{\"code\":1,",
                                           "[",
                                           "nul",
                                           "\xEF\xBB\xBF{\"code\":1}",
                                           "{\"code\":1}{\"code\":0}",
                                           "\"code\""};

// Counts the value itself and everything below it, in the order that Replace walks.
// {"code":1,"data":[2,3]} counts 5: the object, 1, the array, 2 and 3.
int CountValues(const Json& value) {
    int count = 1;
    for (const Json& item : value.Items()) count += CountValues(item);
    for (const Json::Member& member : value.Members()) count += CountValues(member.value);
    return count;
}

/// 'n', 'b', '0', '"', '[' or '{'.
char KindOf(const Json& value) {
    // The first character of the written JSON tells the kinds apart; true and false fold into one
    // kind, and so do negative and other numbers.
    const char first = value.Dump().front();
    if (first == 't' || first == 'f') return 'b';
    return first == '-' || (first >= '0' && first <= '9') ? '0' : first;
}

/// A value of another kind than this one.
Json Stranger(const Json& value, RandomSequence& random) {
    std::vector<Json> strangers = {Json(),
                                   Json("x7"),
                                   Json(int64_t{-987654321}),
                                   Json(true),
                                   Json(Json::Array{Json(1)}),
                                   Json(Json::Object{{"code", Json(1)}})};
    // The six strangers are of six kinds, so this removes exactly one and Pick has five to choose
    // from.
    std::erase_if(strangers, [&](const Json& stranger) { return KindOf(stranger) == KindOf(value); });
    return random.Pick(strangers);
}

/// The same tree with the value at `target`, counted depth first, replaced by a stranger.
Json Replace(const Json& value, int& target, RandomSequence& random) {
    // The count is shared by reference across the recursion and falls by one at each value
    // visited. In {"a":1,"b":2} a target of 2 passes the object and the 1, and reaches 0 at the 2.
    // After that it is negative, so nothing else is replaced.
    if (target-- == 0) return Stranger(value, random);
    if (value.IsArray()) {
        Json::Array items;
        for (const Json& item : value.Items()) items.push_back(Replace(item, target, random));
        return Json(std::move(items));
    }
    if (value.IsObject()) {
        Json::Object members;
        for (const Json::Member& member : value.Members())
            members.push_back({member.name, Replace(member.value, target, random)});
        return Json(std::move(members));
    }
    return value;
}

}  // namespace

FaultLine::FaultLine(uint64_t seed, std::string serverFolder)
    : random_(seed), serverFolder_(std::move(serverFolder)) {}

void FaultLine::Install() {
    // The client keeps a pointer to this object, so it must stay in place while requests can be
    // sent. The lambda only moves its arguments into Carry, whose coroutine frame then holds them
    // across the waits.
    HttpClient::Instance().interceptor = [this](HttpRequest request, Task<HttpResponse> send) {
        return Carry(std::move(request), std::move(send));
    };
}

Fault FaultLine::Draw() {
    if (random_.Value() >= spoiledShare) return Fault::Passed;
    // Range leaves out its upper end, so this gives 1 to 7 and skips Passed, which is 0. The names
    // must stay in the order of the enum, since their count and their index stand for its values.
    return static_cast<Fault>(random_.Range(1, static_cast<int>(kFaultNames.size())));
}

Exchange FaultLine::Open(const HttpRequest& request) {
    std::string_view address = request.url;
    // Without a "?" the whole address stays, and without a "/" rfind's npos plus 1 wraps to 0, so
    // the last part is then everything.
    address = address.substr(0, address.find('?'));
    Exchange exchange{.route = std::string(address.substr(address.rfind('/') + 1))};
    if (!address.ends_with(kEnvelopePath) || !request.body) return exchange;
    // The server makes its key at the first request, which is never an envelope.
    if (!key_) key_ = RsaKey::FromPem(ReadFile(serverFolder_ + "/request_key.pem").value());
    // RSA takes no more than a key's length at a time, so a long text comes as an array of Base64
    // pieces that must be joined in their order.
    const auto decipher = [this](const Json& pieces) {
        std::string text;
        for (const Json& piece : pieces.Items()) text += key_->Decrypt(FromBase64(piece.AsText()));
        return text;
    };
    const Json envelope = Json::Parse(*request.body);
    const Json route = Json::Parse(decipher(envelope["copies_data"]));
    exchange.route = route["controller"].AsText() + "/" + route["api_name"].AsText();
    exchange.request = decipher(envelope["data"]);
    return exchange;
}

std::string FaultLine::Spoil(Fault fault, std::string body) {
    switch (fault) {
        case Fault::CutShort: body.resize(random_.Range(0, static_cast<int>(body.size()))); return body;
        case Fault::Garbage: {
            std::string garbage(random_.Range(1, kMostGarbageBytes), '\0');
            for (char& byte : garbage) byte = static_cast<char>(random_.Range(0, 256));
            return garbage;
        }
        case Fault::NotJson: return random_.Pick(kNotJson);
        case Fault::WrongTypes: {
            Json answer;
            try {
                answer = Json::Parse(body);
            } catch (const JsonError&) {
                // A body that does not parse has no values to exchange, so it gets the treatment
                // of NotJson.
                return random_.Pick(kNotJson);
            }
            // Any value but the whole.
            int target = random_.Range(1, std::max(2, CountValues(answer)));
            // An answer that counts 3 gets target 1 or 2. One that counts 1, such as {}, gets
            // target 1, which the walk never reaches, so it keeps its content.
            return Replace(answer, target, random_).Dump();
        }
        default: return body;
    }
}

Task<HttpResponse> FaultLine::Carry(HttpRequest request, Task<HttpResponse> send) {
    // An index, not a reference: other requests add to the vector while this one waits and may
    // move its elements. Nothing may be removed from the vector meanwhile.
    const size_t index = exchanges.size();
    exchanges.push_back(Open(request));
    const Fault fault = Draw();
    exchanges[index].fault = fault;
    ++counts.at(static_cast<size_t>(fault));

    if (fault == Fault::RequestLost) {
        // The send is not awaited on this path, so reachedServer stays false.
        co_await RealSeconds(random_.Range(0.0f, static_cast<float>(kLongestRefusalSeconds)));
        throw HttpError("Could not connect to server");
    }
    // A delay holds up the request or its answer, and at the time limit it fails.
    const double limit = request.timeoutSeconds;
    // With a limit of 10 seconds the delay lies between 0.1 and 12.5, so about one in five delayed
    // requests runs into the limit.
    const double delay = fault == Fault::Delayed ? random_.Range(0.1f, static_cast<float>(1.25 * limit)) : 0;
    const bool answerLate = random_.Value() < 0.5f;
    if (delay > 0 && !answerLate) {
        co_await RealSeconds(std::min(delay, limit));
        if (delay >= limit) throw HttpError("Timeout was reached");
    }
    HttpResponse response = co_await std::move(send);
    // Set before the answer can be lost, delayed or spoiled, so that the judge knows of requests
    // the server handled though the game heard otherwise.
    exchanges[index].reachedServer = true;
    if (delay > 0 && answerLate) {
        co_await RealSeconds(std::min(delay, limit));
        if (delay >= limit) throw HttpError("Timeout was reached");
    }
    if (fault == Fault::AnswerLost) throw HttpError("Connection reset by peer");
    if (fault == Fault::NotJson && random_.Value() < 0.25f) response.status = 502;
    response.body = Spoil(fault, std::move(response.body));
    co_return response;
}

}  // namespace lumaloo
