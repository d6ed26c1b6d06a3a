#pragma once
// A translator session that a test owns: destroyed when the pointer goes.

#include "zuerr/Status.h"
#include "zuxlator/zuxlator.h"

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

struct SessionDeleter {
    void operator()(zuxlator::Session* session) const { zuxlator::Session::destroy(session); }
};
using SessionPtr = std::unique_ptr<zuxlator::Session, SessionDeleter>;

// A new session, made with a clean status that must stay clean.
inline SessionPtr newSession()
{
    zuerr::Status status;
    SessionPtr session(zuxlator::Session::create(status));
    EXPECT_NE(session, nullptr);
    EXPECT_EQ(status.code, 0);
    return session;
}

} // namespace testsupport
