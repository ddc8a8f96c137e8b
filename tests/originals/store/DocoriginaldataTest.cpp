// The records of originals: their defaults after Clear, what their comparison takes part in, and
// the kinds table.
#include "originals/store/Docoriginaldata.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(DocOriginalRecords, AClearedFormatIsAPlainJpegImageFormat)
{
    // Three fields are set away from their defaults first, so the checks on them pass only if
    // Clear writes them again. The remaining checks hold whether the value comes from Clear or
    // from construction.
    TDocOriginalFormatData format;
    format.SubType = 3;
    format.CodecParams.Extension = QStringLiteral("JP2");
    format.CodecParams.JPEGQuality = 10;
    format.MaxImageResolution = 300;
    format.Clear();
    EXPECT_EQ(format.SubType, 1);
    EXPECT_EQ(format.FormatType, 0);
    EXPECT_EQ(format.CodecParams.Extension, QStringLiteral("JPEG"));
    EXPECT_EQ(format.CodecParams.JPEGQuality, 80);
    EXPECT_EQ(format.CodecParams.OriginalImageFormat, 2);
    EXPECT_EQ(format.AllowedImageTypes, 7);
    EXPECT_EQ(format.StoreJPEGQuality, 80);
    EXPECT_EQ(format.StoreTIFFCompression, 1);
    EXPECT_EQ(format.MaxImageResolution, 0);
    EXPECT_EQ(format.MaxOriginalSize, 0.0);

    // A new record equals a cleared one, so construction and Clear must agree on each compared
    // field. The nested codec parameters count too: a different WorkFolder alone breaks the
    // equality.
    TDocOriginalFormatData other;
    EXPECT_TRUE(format.IsEqual(other));
    other.CodecParams.WorkFolder = QStringLiteral("/tmp");
    EXPECT_FALSE(format.IsEqual(other));
}

TEST(DocOriginalRecords, TheDocumentAndTheRightsTakeNoPartInTheComparison)
{
    TDocOriginalData a;
    TDocOriginalData b;
    b.Assign(a);
    b.AccessRights = 7;
    b.DocumentKind = okTask;
    b.DocumentId = Variant(12);
    // Changing value 0 of the format leaves the two records equal, while a different format Key
    // makes them differ.
    b.Format.SetValue(0, Variant(QStringLiteral("Інша назва")));
    EXPECT_TRUE(a.IsEqual(b));
    b.Format.Key = Variant(3);
    EXPECT_FALSE(a.IsEqual(b));

    // Read and saved, then changed: modified.
    a.Name = QStringLiteral("Скан");
    // Name is changed before the call, so IsModified can be false only because SaveOriginal took
    // the current values as the new reference.
    a.SaveOriginal();
    EXPECT_FALSE(a.IsModified());
    a.DefRights = 3;
    EXPECT_TRUE(a.IsModified());
}

TEST(DocOriginalRecords, EveryKindHasItsProcedures)
{
    EXPECT_EQ(OriginalListProcedure(okComplaint), QStringLiteral("ORIG$GETCOMPLDOCUMENTORIGINALS"));
    EXPECT_EQ(OriginalInsertProcedure(okDispositive), QStringLiteral("ORIG$INSDISPOSITIVEDOCORIGINAL"));
    EXPECT_EQ(OriginalUpdateProcedure(okOutgoing), QStringLiteral("ORIG$UPDOUTGOINGDOCORIGINAL"));
    EXPECT_EQ(OriginalDeleteProcedure(okTask), QStringLiteral("ORIG$DELTASKDOCUMENTORIGINAL"));
    // A kind outside the table, above or below, throws instead of yielding a name.
    EXPECT_THROW(OriginalKindProcedures(5), std::out_of_range);
    EXPECT_THROW(OriginalKindProcedures(-1), std::out_of_range);
}

}
