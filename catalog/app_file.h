// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stored records of the game: the rocket choice (AppFileRocket) and the photographs. Every
// photograph is two JPEG files, a full picture and a 210 × 210 thumbnail, with the same name in
// the folders "Save" and "SaveThum"; the name alone records when it was taken and what it shows:
//   PIC_V02_<yyMMddHHmmss>_<subject code>.jpg
// where the subject code holds, per subject in order, its object number and its variant as
// three digits each. The picture book rebuilds its list from these names every time it opens.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/app_define.h"
#include "catalog/app_file_rocket.h"
#include "catalog/picture_date.h"
#include "catalog/vector2_int.h"
#include "engine/image/picture.h"
#include "engine/scene/node.h"

namespace eng {
class RawImage;
}

class AppFile : public AppFileRocket {
 public:
  static constexpr const char* _version = "V02";
  static constexpr int _thumSizeX = 210;
  static constexpr int _thumSizeY = 210;
  static constexpr int _No1Digit = 3;
  static constexpr int _No2Digit = 3;
  static constexpr int _maxmojiList = 8;
  static constexpr int _maxmojiListEng = 12;
  static constexpr int _maxline = 3;
  static constexpr int _maxmoji = 14;
  static constexpr const char* _Separator = "・";
  static constexpr const char* _Terminator = "…";
  static constexpr const char* _NoObjectName = "うちゅう";
  static constexpr const char* _NoObjectNameEng = "Galaxy";
  static constexpr int kJpegQuality = 100;

  static constexpr const char* kDirData = "Save";
  static constexpr const char* kDirThum = "SaveThum";
  static constexpr const char* kFilePrefix = "PIC";
  static constexpr char kFieldSeparator = '_';
  static constexpr const char* kFileExtension = ".jpg";

  static constexpr const char* kKeyDicOpenDate = "DICOPENDATE";
  /// 1 January 2019, 00:00:00: before every picture, so all are new at the first opening.
  static constexpr const char* kDicOpenDateDefault = "190101000000";
  static constexpr const char* kKeyDicOpenFlag = "DICOPENFLAG";
  static constexpr int kDicPictureSaved = 0;
  static constexpr int kDicOpened = -1;

  /// One photographed object.
  struct pictSubject {
    int no = 0;
    int no2 = 0;
    /// Length of `name` in UTF-16 code units.
    int mojiCnt = 0;
    /// Plain name (Japanese) or the English name.
    std::string name;
    /// Name with reading aids (Japanese) or the English name; captions show this one.
    std::string name2;
    /// Distance from the parent's origin; orders the subjects of a shot.
    float length = 0;
  };

  /// One picture of the book's list.
  struct dataFileInfo {
    /// Position in reading order within one list.
    int sno = 0;
    bool isDisp = true;
    bool isErase = false;
    /// [0] always; [c] when a subject is of category c.
    std::array<bool, AppDefine::_ObjectFilterMax> filter{};
    /// The named subjects, (no, no2), in file order.
    std::vector<Vector2Int> no_no2;
    /// The book's list item of this picture.
    eng::NodeHandle g;
    /// File name without folder.
    std::string file;
    std::string title;
    std::array<std::string, _maxline> str;
    PictureDate dt;
    /// Taken at or after the book's previous opening.
    bool isNew = false;
  };

  /// What a picture file name holds, once it reads as one of ours.
  struct PictureName {
    PictureDate date;
    /// Every pair of the code whose two numbers read, in code order.
    std::vector<Vector2Int> subjects;
  };
  /// A picture of the thumbnail folder and what its name holds.
  struct PictureFile {
    std::string file;
    PictureName read;
  };

  // --- file names ---
  /// "PIC_" + version + "_" + dt + "_" + code (no extension).
  static std::string makeF(std::string_view dt, std::string_view code);
  /// The subject code: per subject, `no` and `no2` as three digits each. A negative variant is
  /// written as 0; a subject whose numbers do not fit in three digits is left out.
  static std::string makeSubjectCode(const std::vector<pictSubject>& lst);
  /// The full-picture and thumbnail paths, without extension, of a picture of `lst` taken now.
  static void makeFileName(const std::vector<pictSubject>& lst, std::filesystem::path& thum,
                           std::filesystem::path& data);
  /// Splits a file name at "_": version, date and code (extension attached). Fewer than four
  /// fields give three empty strings and isOk = false.
  static void splitFileInfo(std::string_view fname, bool& isOk, std::string& v, std::string& d,
                            std::string& c);
  /// The pairs of a subject code, six characters each while six remain; a piece whose two
  /// three-digit numbers do not both read is skipped.
  static std::vector<Vector2Int> readSubjectCode(std::string_view code);
  /// The date and subjects of a name "PIC_*.jpg" of the current version with a readable date
  /// that is a plain file name (isPlainFileName); nothing for any other name. This decides what
  /// every reader takes for a picture, so the book lists only what it can load and erase.
  static std::optional<PictureName> readPictureFileName(std::string_view fname);

  // --- folders ---
  /// "<data dir>/Save", created when missing; empty outside a run.
  static std::filesystem::path getDirData();
  /// "<data dir>/SaveThum", created when missing; empty outside a run.
  static std::filesystem::path getDirThum();
  /// A bare file name joined to its folder; empty when `f` is not a plain name (a path, "..").
  static std::filesystem::path getDataPath(std::string_view f);
  static std::filesystem::path getThumPath(std::string_view f);
  /// True for a bare, non-empty file name: no folder separator, not "." or "..".
  static bool isPlainFileName(std::string_view f);
  /// The pictures of the thumbnail folder: regular, non-empty files "PIC_*.jpg" of the current
  /// version with a readable date, in the order the file system gives them.
  static std::vector<PictureFile> listPictureFiles();
  /// Deletes the picture `name` from both folders; a missing file is no error.
  static void RemoveFile(std::string_view name);
  /// Deletes every file of both folders, of any name, read-only ones too (their rights are not
  /// touched: deleting needs none).
  static void resetAllData();

  // --- saving and loading pictures ---
  /// Writes the full picture and its 210 × 210 thumbnail (both JPEG, quality 100) of the
  /// subjects `lst`, each through a temporary name. The thumbnail is written only after the full
  /// picture; false, with a log line, when either could not be written, and then nothing of
  /// this save is left (a full picture that no thumbnail stands for is removed again).
  static bool PictureFileSave(const eng::Picture& tex2D, const std::vector<pictSubject>& lst);
  /// Makes the thumbnail of every full picture whose thumbnail is missing or empty (a save
  /// killed between its two writes, or a power cut soon after one), from the full picture;
  /// returns how many were made. The book calls it as it opens, so such a photograph shows up
  /// and can be erased.
  static int restoreMissingThumbnails();
  /// Makes and saves the thumbnail `f` again from its full picture and returns it; nothing when
  /// the full picture cannot be loaded or the thumbnail not saved.
  static std::optional<eng::Picture> remakeThumbnail(std::string_view f);
  /// The picture of file `f`: in the thumbnail folder when `thumDir` (decoded at a reduced
  /// scale when the file is much larger than a thumbnail), else at the path `f`.
  /// Nothing when it cannot be read or decoded.
  static std::optional<eng::Picture> getImageToTexture2D(std::string_view f, bool thumDir = true);
  /// Shows the thumbnail `f` in `img`, made again from its full picture when it does not load
  /// (see remakeThumbnail); a picture that still does not load leaves `img` as it was.
  static bool getImageToSprite(eng::RawImage* img, std::string_view f);
  /// Shows the picture at the full path `fpath` in `img`, likewise.
  static bool getImageToSpriteFpath(eng::RawImage* img, const std::filesystem::path& fpath);

  // --- the book's list and captions ---
  /// The pictures of the thumbnail folder as list records; `dt` is the book's previous
  /// opening (pictures taken at or after it are new).
  static std::vector<dataFileInfo> makeList(const PictureDate& dt);
  /// The subjects' plain names joined by "・", or the galaxy name, cut to the list width.
  static std::string makeListTitle(const std::vector<pictSubject>& ps);
  /// The three caption lines of the subjects. In Japanese the lines hold 14 characters each and
  /// `ps` keeps only the subjects that fit; a single line goes to the middle.
  static std::array<std::string, _maxline> makeCommentary(std::vector<pictSubject>& ps);
  /// "うちゅう" in Japanese, else "Galaxy".
  static std::string getUtyuName();

  // --- what has been found ---
  /// Appends the subject pairs of every picture (in English at most three per picture).
  static void setPictureDateToV2IntList(std::vector<Vector2Int>& codeLst);
  /// Fills `now_max` with the six (found, total) pairs of the catalog; returns a tip message.
  static std::string getSummaryDataFromFile(std::vector<Vector2Int>& now_max);
  /// Distinct subject pairs and all subject pairs over every picture.
  static void getPictureNum(int& unique, int& total);

  // --- the book's opening date and the new-picture badge ---
  /// Stores now as the book's last opening, saved at once.
  static void setDicOpenDate();
  /// The book's last opening; 1 January 2019 when none (or an unreadable one) is stored.
  static PictureDate getDicOpenDate();
  /// True when a picture has been saved since the book was last opened.
  static bool isDicNewDisp();
  /// true: a picture was saved; false: the book was opened. Saved at once.
  static void setDicNewDisp_Status(bool picsohtTrue_dicopenFalse);
  static class objBase* getObjBase(eng::Node* g);  // space object on g or its first ancestors
};
