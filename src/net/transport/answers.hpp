#pragma once

#include "engine/json/record.hpp"

namespace lumaloo {

/// The `code` of an answer.
enum AnswerCode {
    kAnswerRefused = 0,
    kAnswerSuccess = 1,
    kAnswerLoginExpired = 70001,
    kAnswerUpdateRequired = 70002,
};

/// What every answer of the API server has; `msg` says why a call was refused.
struct S_Corvel_Base {
    RECORD((int, code), (std::string, msg), (std::string, time))
};

/// An answer with data of any shape.
struct S_CommonData : S_Corvel_Base {
    RECORD_EXTENDING(S_Corvel_Base, (Json, data))
};

template <class T>
struct TransferResponse : S_Corvel_Base {
    RECORD_EXTENDING(S_Corvel_Base, (Maybe<T>, data))
};

struct S_Common {
    RECORD((int, ErrCode, -1), (std::string, Data), (std::string, Msg))
};

}  // namespace lumaloo
