#include "util/sealed_box.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "util/key_file.h"
#include "util/sealed_box_test_util.h"
#include "util/testing/temp_dir.h"

namespace {

using sealed_box_test::NewKey;

constexpr char kNotUsed[] =
    " and is not used: it must be a file of root's or lp's that only its owner and group may read";

TEST(SealedBox, OpensWithTheKeyItWasSealedTo) {
    TvKey const key = NewKey();
    ASSERT_TRUE(key);
    for (std::string const& plain : {std::string(), std::string("p"), std::string(3000, '\x7f')}) {
        std::string const box = TvSealBox(key.get(), plain);
        ASSERT_EQ(box.size(), plain.size() + kTvSealedBoxOverhead);
        // A one-byte text turns up among the box's 49 random bytes by chance, about one run in six.
        if (plain.size() > 1) {
            EXPECT_EQ(box.find(plain), std::string::npos);
        }
        std::string opened = "before";
        ASSERT_TRUE(TvOpenSealedBox(key.get(), box, opened)) << plain.size();
        EXPECT_EQ(opened, plain);
        EXPECT_NE(TvSealBox(key.get(), plain), box) << "each seal has its own sender key";
    }
}

TEST(SealedBox, AChangedCutOrForeignBoxDoesNotOpen) {
    TvKey const key = NewKey();
    TvKey const other = NewKey();
    std::string const box = TvSealBox(key.get(), "hunter2");
    std::string opened = "untouched";
    for (std::size_t at = 0; at < box.size(); ++at) {
        std::string changed = box;
        changed[at] = static_cast<char>(changed[at] ^ 0x20);
        EXPECT_FALSE(TvOpenSealedBox(key.get(), changed, opened)) << "byte " << at;
    }
    struct Case {
        char const* name;
        std::string box;
        EVP_PKEY* key;
    } const kCases[] = {
        {"cut by one byte", box.substr(0, box.size() - 1), key.get()},
        {"shorter than a key and a tag", box.substr(0, kTvSealedBoxOverhead - 1), key.get()},
        {"another install's key", box, other.get()},
        {"no key", box, nullptr},
        {"the public key zero", std::string(32, '\0') + box.substr(32), key.get()},
    };
    for (Case const& c : kCases) EXPECT_FALSE(TvOpenSealedBox(c.key, c.box, opened)) << c.name;
    EXPECT_EQ(opened, "untouched");
    TvKey const signing = NewKey("ED25519");
    EXPECT_EQ(TvSealBox(signing.get(), "x"), "") << "a key of another kind";
    EXPECT_EQ(TvSealBox(nullptr, "x"), "");
}

TEST(SealedBox, KeysComeFromPemFilesOfX25519Only) {
    TvTestTempDir const folder("sealed-box-keys");
    ASSERT_FALSE(folder.Path().empty());
    std::filesystem::path const dir = folder.Path();
    TvKey const key = NewKey();
    ASSERT_TRUE(sealed_box_test::WriteKeyFiles(key.get(), dir / "key.pem", dir / "key.pub.pem"));
    TvKey const own = TvLoadPrivateKey(dir / "key.pem");
    TvKey const shared = TvLoadPublicKey(dir / "key.pub.pem");
    ASSERT_TRUE(own);
    ASSERT_TRUE(shared);
    std::string opened;
    EXPECT_TRUE(TvOpenSealedBox(own.get(), TvSealBox(shared.get(), "pin 4711"), opened));
    EXPECT_EQ(opened, "pin 4711");
    EXPECT_FALSE(TvLoadPrivateKey(dir / "key.pub.pem")) << "a public key is no private key";

    TvKey const signing = NewKey("ED25519");
    ASSERT_TRUE(sealed_box_test::WriteKeyFiles(signing.get(), dir / "ed.pem", dir / "ed.pub.pem"));
    std::ofstream(dir / "junk.pem") << "-----BEGIN PRIVATE KEY-----\nxx\n";
    for (char const* name : {"ed.pem", "junk.pem", "missing.pem"})
        EXPECT_FALSE(TvLoadPrivateKey(dir / name)) << name;
    EXPECT_FALSE(TvLoadPublicKey(dir / "ed.pub.pem"));
}

TEST(SealedBox, APrivateKeyOtherUsersMayReachIsRefusedSayingWhy) {
    TvTestTempDir const folder("sealed-box-modes");
    ASSERT_FALSE(folder.Path().empty());
    std::string const path = folder.Path() + "/key.pem";
    TvKey const key = NewKey();
    ASSERT_TRUE(sealed_box_test::WriteKeyFiles(key.get(), path, folder.Path() + "/key.pub.pem"));
    struct Case {
        mode_t mode;
        bool loads;
    } const kCases[] = {{0600, true}, {0640, true}, {0644, false}, {0604, false}, {0602, false}};
    for (Case const& c : kCases) {
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        bool exposed = !c.loads;
        EXPECT_EQ(static_cast<bool>(TvLoadPrivateKey(path, &exposed)), c.loads)
            << std::oct << c.mode;
        EXPECT_EQ(exposed, !c.loads) << std::oct << c.mode;
        std::string const why = TvPrivateKeyExposure(path);
        if (c.loads) {
            EXPECT_EQ(why, "") << std::oct << c.mode;
            continue;
        }
        char permissions[8];
        std::snprintf(permissions, sizeof permissions, "%04o", static_cast<unsigned>(c.mode));
        EXPECT_EQ(why, "the private key " + path + " is open to other users (permissions " +
                           permissions + ")" + kNotUsed);
    }
    EXPECT_EQ(TvPrivateKeyExposure(folder.Path() + "/missing.pem"), "");
    bool exposed = true;
    EXPECT_FALSE(TvLoadPrivateKey(folder.Path() + "/key.pub.pem", &exposed));
    EXPECT_FALSE(exposed) << "a public key is no private key, whoever may read it";
}

// A new private key in the folder with the mode an install gives it; empty when it cannot be
// written.
std::string InstalledKey(TvTestTempDir const& folder) {
    std::string const key = folder.Path() + "/key.pem";
    bool const written =
        !folder.Path().empty() &&
        sealed_box_test::WriteKeyFiles(NewKey().get(), key, folder.Path() + "/key.pub.pem") &&
        ::chmod(key.c_str(), 0640) == 0;
    return written ? key : std::string();
}

// A key at the path that is no plain file is not read: a FIFO would hold the job until someone
// wrote to it, a link may lead anywhere.
TEST(SealedBox, APrivateKeyThatIsNoRegularFileIsRefusedWithoutWaiting) {
    TvTestTempDir const folder("sealed-box-kinds");
    std::string const key = InstalledKey(folder);
    ASSERT_FALSE(key.empty());
    std::string const fifo = folder.Path() + "/fifo.pem";
    std::string const link = folder.Path() + "/link.pem";
    std::string const directory = folder.Path() + "/folder.pem";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink(key, link);
    std::filesystem::create_directory(directory);
    // A FIFO or a folder is no key at all (TvProbeKeyFile says why); a link is one not trusted.
    for (std::string const& path : {fifo, link, directory}) {
        bool exposed = false;
        EXPECT_FALSE(TvLoadPrivateKey(path, &exposed)) << path;
        EXPECT_EQ(exposed, path == link) << path;
        if (path != link) {
            EXPECT_EQ(TvProbeKeyFile(path), TvKeyFileFault_e::NotRegular) << path;
        }
        EXPECT_EQ(TvPrivateKeyExposure(path),
                  "the private key " + path + " is not a regular file" + kNotUsed);
        EXPECT_FALSE(TvLoadPublicKey(path)) << path;
    }
    EXPECT_TRUE(TvLoadPrivateKey(key));
}

// The filter's key serves only while the print system's users alone hold it: one that belongs
// to an ordinary user is that user's to change.
TEST(SealedBox, APrivateKeyOfAnotherUserIsRefusedSayingWhose) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    TvTestTempDir const folder("sealed-box-owner");
    std::string const key = InstalledKey(folder);
    ASSERT_FALSE(key.empty());
    constexpr uid_t kOther = 65534;
    ASSERT_EQ(::chown(key.c_str(), kOther, static_cast<gid_t>(-1)), 0);
    bool exposed = false;
    EXPECT_FALSE(TvLoadPrivateKey(key, &exposed));
    EXPECT_TRUE(exposed);
    EXPECT_EQ(TvPrivateKeyExposure(key),
              "the private key " + key + " belongs to user 65534, not to root or lp" + kNotUsed);
    ASSERT_EQ(::chown(key.c_str(), 0, static_cast<gid_t>(-1)), 0);
    EXPECT_TRUE(TvLoadPrivateKey(key, &exposed));
    EXPECT_FALSE(exposed);
}

}  // namespace
