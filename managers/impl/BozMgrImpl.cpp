// The four image-assignment loads that show hidden images only to a user with the right to see
// all images. Without an image rights manager nobody holds that right: hidden images stay hidden
// rather than showing to everybody.
#include "managers/impl/BozMgrImpl.h"

#include "managers/impl/IImageRightsMgr.h"
#include "managers/sql/SimpleBozMgr.h"

namespace boz_mgr_impl {

int32_t MaySeeAllImages(ZTUnknown *registry) {
    MgrRef<IImageRightsMgr> rights(registry);
    return rights ? (rights->MaySeeAllImages() ? 1 : 0) : 0;
}

} // namespace boz_mgr_impl

using boz_mgr_impl::MaySeeAllImages;

int32_t BozMgrImpl::LoadByObject(int32_t object, int16_t type, ZTObjArr &rows) {
    const int32_t withHidden = MaySeeAllImages(Registry());
    SimpleBozMgr sql(GetSessionSQLAccess(), Cache());
    return sql.LoadByObject(object, type, withHidden, rows);
}

int32_t BozMgrImpl::LoadElementImagesByPages(const katKeyObj &catalog, int32_t first, int32_t last, ZTObjArr &rows) {
    const int32_t withHidden = MaySeeAllImages(Registry());
    SimpleBozMgr sql(GetSessionSQLAccess(), nullptr);
    return sql.LoadElementImagesOnPages(catalog, first, last, withHidden, rows);
}

int32_t BozMgrImpl::LoadArticleImagesByPages(const katKeyObj &catalog, int32_t first, int32_t last, ZTObjArr &rows) {
    const int32_t withHidden = MaySeeAllImages(Registry());
    SimpleBozMgr sql(GetSessionSQLAccess(), nullptr);
    return sql.LoadArticleImagesOnPages(catalog, first, last, withHidden, rows);
}

int32_t BozMgrImpl::LoadByImage(int32_t image, int16_t type, ZTObjArr &rows) {
    const int32_t withHidden = MaySeeAllImages(Registry());
    SimpleBozMgr sql(GetSessionSQLAccess(), Cache());
    return sql.LoadByImage(image, type, withHidden, rows);
}
