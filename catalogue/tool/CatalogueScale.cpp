/*
 * Grows four record lists of a parsed catalogue in memory by copying each record and giving the
 * copies in three of them a numbered name. One generic routine does the copying and takes the
 * renaming step as a callable, and the four calls are chained so that the first refusal ends the
 * run.
 */
#include "tool/CatalogueScale.h"

#include <vector>

namespace {

template <int N>
bool Rename(FixedText<N>* field, int copy, const QString& place, QString* error)
{
    const QString name = field->Text() + QStringLiteral(" #%1").arg(copy);
    return AssignField(field, name, place, error);
}

// The copies 2 .. factor of every record, each renamed by `rename`, then the records.
template <typename Rec, typename RenameRec>
bool Multiply(int factor, std::vector<Rec>* records, RenameRec rename, QString* error)
{
    std::vector<Rec> out;
    out.reserve(records->size() * size_t(factor));
    for (int copy = 2; copy <= factor; ++copy) {
        // The copies are made from the untouched input list, so the growth stays linear: 10
        // records at factor 3 give 20 copies, then the 10 originals.
        for (const Rec& r : *records) {
            Rec c = r;
            if (!rename(&c, copy, error))
                return false;
            out.push_back(std::move(c));
        }
    }
    out.insert(out.end(), records->begin(), records->end());
    *records = std::move(out);
    return true;
}

} // namespace

bool ScaleCatalogue(int factor, CatalogueContent* content, QString* error)
{
    if (factor < 1) {
        *error = QStringLiteral("the scale factor %1 is below 1").arg(factor);
        return false;
    }
    // The && chain stops at the first failing list; the lists before it have by then been replaced
    // by their multiplied form.
    return Multiply(factor, &content->MotSer,
                    [](MotorSeriesRec* r, int copy, QString* e) {
                        return Rename(&r->MotorSer, copy, QStringLiteral("MotSer.ldd MotorSer"), e);
                    },
                    error) &&
           Multiply(factor, &content->OtherCap, [](OtherCapRec*, int, QString*) { return true; }, error) &&
           Multiply(factor, &content->SrvMtSr,
                    [](ServoMotorRec* r, int copy, QString* e) {
                        return Rename(&r->MotorSer, copy, QStringLiteral("SrvMtSr.ldd MotorSer"), e);
                    },
                    error) &&
           Multiply(factor, &content->ResTorqu,
                    [](BrakeTorqueRec* r, int copy, QString* e) {
                        return Rename(&r->InvSer, copy, QStringLiteral("ResTorqu.ldd InvSer"), e);
                    },
                    error);
}
