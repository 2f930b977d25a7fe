#include "modules/pictures/ZTPicIfc.h"

#include "base/core/string/SubErrHand.h"

int32_t ZTPicIfc::Reserved1(int32_t, int32_t, int32_t) {
    return 0;
}
int32_t ZTPicIfc::Reserved2(int32_t, int32_t, int32_t) {
    return 0;
}
SubErrHand *ZTPicIfc::GetErrorHandler() {
    return SubErrHand::GetInstance();
}
bool ZTPicIfc::IsTraceOn() {
    return false;
}
int32_t ZTPicIfc::Reserved10() {
    return 0;
}
ZTThumbStore *ZTPicIfc::GetThumbStore() {
    return nullptr;
}
int32_t ZTPicIfc::Reserved12() {
    return 0;
}
void ZTPicIfc::Reserved13(int32_t, int32_t, int32_t, int32_t) {}
int32_t ZTPicIfc::Reserved14(int32_t) {
    return 0;
}
int32_t ZTPicIfc::Reserved15(int32_t) {
    return 0;
}
void ZTPicIfc::Reserved16(int32_t) {}
int32_t ZTPicIfc::Reserved17() {
    return 0;
}
int32_t ZTPicIfc::Reserved18() {
    return 0;
}
int32_t ZTPicIfc::Reserved19() {
    return 0;
}
