// The update server's answer as the version check receives it: status line, headers and a body of
// a given length, chunked, or up to the close of the connection, arriving in pieces. Whatever the
// server sends, the answer ends complete or failed, the body stays within its limit, and pieces
// give the same answer as the whole.
#include "fuzzsupport.h"

#include "core/extras/httpresponse.h"

namespace {

using State = HttpResponseParser::State;

void checkState(const HttpResponseParser &parser, State state, qint64 bodyLimit)
{
    if (state == State::Complete) {
        FUZZ_CHECK(parser.status >= 200 && parser.status <= 999);
        FUZZ_CHECK(parser.body.size() <= bodyLimit);
        FUZZ_CHECK(parser.error.isEmpty());
    } else if (state == State::Failed) {
        FUZZ_CHECK(!parser.error.isEmpty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    // The first byte sets the size of the pieces, the second the body limit.
    const qsizetype step = 1 + data[0] % 97;
    const qint64 bodyLimit = 16 + qint64(data[1]) * 8;
    const QByteArray response = fuzzBytes(data + 2, size - 2);

    HttpResponseParser pieces(bodyLimit);
    State state = State::NeedMore;
    for (qsizetype received = step; received < response.size() && state == State::NeedMore; received += step) {
        state = pieces.parse(response.left(received), false);
        checkState(pieces, state, bodyLimit);
    }
    if (state == State::NeedMore)
        state = pieces.parse(response, true);
    FUZZ_CHECK(state != State::NeedMore);
    checkState(pieces, state, bodyLimit);

    HttpResponseParser whole(bodyLimit);
    const State wholeState = whole.parse(response, true);
    FUZZ_CHECK(wholeState != State::NeedMore);
    checkState(whole, wholeState, bodyLimit);
    FUZZ_CHECK(wholeState == state);
    if (state == State::Complete)
        FUZZ_CHECK(whole.status == pieces.status && whole.body == pieces.body);
    return 0;
}
