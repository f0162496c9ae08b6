#include "controls/KvOdpList.h"

#include "controls/GdiText.h"
#include "controls/TextFit.h"
#include "platform/BgrQColor.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

using namespace controls;

TKvOdpList::TKvOdpList(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void TKvOdpList::setOdp(int i, const QString &v)
{
    m_odp[i] = v;
    update();
}

void TKvOdpList::SetOdpowiedzi(const QString &a1, const QString &a2, const QString &a3,
                               const QString &a4)
{
    m_odp[0] = a1;
    m_odp[1] = a2;
    m_odp[2] = a3;
    m_odp[3] = a4;
    update();
}

void TKvOdpList::setIleOdpowiedzi(int v)
{
    v = std::max(0, v);
    while (m_entries.size() > v)
        m_entries.removeLast();
    while (m_entries.size() < v)
        m_entries.append(QString());
    update();
}

QString TKvOdpList::Odpowiedz(int i) const
{
    return (i >= 1 && i <= m_entries.size()) ? m_entries[i - 1] : QString();
}

void TKvOdpList::setOdpowiedz(int i, const QString &text)
{
    if (i < 1 || i > m_entries.size())
        return;
    m_entries[i - 1] = text;
    update();
}

QVector<QString> TKvOdpList::texts() const
{
    if (m_variable)
        return QVector<QString>(m_entries.begin(), m_entries.end());
    return {m_odp[0], m_odp[1], m_odp[2], m_odp[3]};
}

AnswerListParams TKvOdpList::params() const
{
    AnswerListParams params;
    params.margines = m_margines;
    params.marginesImage = m_marginesImage;
    params.interlinia = m_interlinia;
    params.iconSize = m_icon.size();
    params.selectedItem = m_selected;
    params.correct = m_correct;
    params.hotItem = HotItem;
    params.highLightCorrect = m_highLightCorrect;
    return params;
}

// Made once per set of answers (and size and font): every paint and mouse move after that
// finds it ready.
const TKvOdpList::Fitted &TKvOdpList::fitted() const
{
    const QVector<QString> answers = texts();
    const QFont listFont = font();
    if (m_fitted.answers == answers && m_fitted.size == size() && m_fitted.listFont == listFont
        && m_fitted.iconSize == m_icon.size() && m_fitted.margines == m_margines
        && m_fitted.marginesImage == m_marginesImage && m_fitted.interlinia == m_interlinia)
        return m_fitted;
    m_fitted = Fitted{listFont, answers, answers, size(), m_icon.size(), listFont, m_margines, m_marginesImage,
                      m_interlinia};
    const AnswerListParams p = params();
    const QRect client = rect();
    const int textWidth = answerTextWidth(client, p);
    if (textWidth <= 0 || client.height() <= 0)
        return m_fitted;
    // An answer with a word wider than its box does not fit at that size either.
    const auto fitsAt = [&](const QFont &f) {
        const auto measure = [&f, textWidth](const QString &text, int width) {
            const QRect r = WideCalcTextRect(f, QRect(0, 0, width, 0), text, DT_WORDBREAK);
            return r.width() > textWidth ? 1 << 20 : r.height();
        };
        return answersFit(layoutAnswers(answers, client, p, measure), client);
    };
    m_fitted.font = StepFontDown(listFont, fitsAt);
    if (fitsAt(m_fitted.font))
        return m_fitted;
    // Even the smallest readable size leaves too little room: the short answers keep their
    // lines, the long ones share the rest and show that they were cut.
    // An answer is at least as tall as the icon in front of it: the lines beside the icon come
    // free, so every answer is given at least those.
    const int lineHeight = std::max(1, WideTextHeight(m_fitted.font, QString()));
    const int besideIcon = std::max(1, (m_icon.height() + lineHeight - 1) / lineHeight);
    QVector<int> needs(answers.size(), 0);
    int shown = 0;
    for (int i = 0; i < answers.size(); ++i) {
        if (answers[i].isEmpty())
            continue;
        ++shown;
        needs[i] = std::max(besideIcon, int(WrapLines(m_fitted.font, answers[i], textWidth - 1).size()));
    }
    QVector<int> lines = ShareLines(needs, answerTextRoom(shown, client.height(), p) / lineHeight);
    const auto measure = [this](const QString &text, int width) {
        return WideCalcTextRect(m_fitted.font, QRect(0, 0, width, 0), text, DT_WORDBREAK).height();
    };
    for (;;) {
        for (int i = 0; i < answers.size(); ++i) {
            if (!answers[i].isEmpty())
                m_fitted.texts[i] = KeepLines(m_fitted.font, answers[i], textWidth, lines[i]).text;
        }
        // The lines of a kept text are counted as it is drawn; should they come out taller than
        // shared, the longest answer gives up a line until the list fits.
        if (answersFit(layoutAnswers(m_fitted.texts, client, p, measure), client))
            break;
        const auto longest = std::max_element(lines.begin(), lines.end());
        if (*longest <= 1)
            break;
        --*longest;
    }
    return m_fitted;
}

QVector<AnswerSlot> TKvOdpList::Layout() const
{
    const Fitted &fit = fitted();
    const QFont &f = fit.font;
    if (f != m_measuredFont) {
        m_measuredHeights.clear();
        m_measuredFont = f;
    }
    // Every paint and every mouse move lays the answers out; the wrapping of a text only
    // changes with the text, the width or the font, so each is measured once.
    auto measure = [this, &f](const QString &text, int width) {
        const auto key = qMakePair(text, width);
        const auto known = m_measuredHeights.constFind(key);
        if (known != m_measuredHeights.cend())
            return *known;
        const int height = WideCalcTextRect(f, QRect(0, 0, width, 0), text, DT_WORDBREAK).height();
        if (m_measuredHeights.size() >= 64)
            m_measuredHeights.clear(); // the answers of earlier items
        m_measuredHeights.insert(key, height);
        return height;
    };
    return layoutAnswers(fit.texts, rect(), params(), measure);
}

void TKvOdpList::paintEvent(QPaintEvent *)
{
    const Fitted &fit = fitted();
    const QVector<QString> &answers = fit.texts;
    if (answers.isEmpty())
        return;
    QPainter p(this);
    p.setFont(fit.font);
    const QVector<AnswerSlot> laid = Layout();
    m_painted = laid;
    for (int idx = 0; idx < laid.size(); ++idx) {
        const AnswerSlot &s = laid[idx];
        if (!s.shown)
            continue;
        // Boxes are outlined inside their rectangle, as a filled GDI rectangle is.
        const QRect box = s.box.adjusted(0, 0, -1, -1);
        if (s.background == AnswerBackground::Grey) {
            p.setPen(platform::toQColor(0xC3C3C3));
            p.setBrush(platform::toQColor(0xF8F8F8));
            p.drawRect(box);
        } else if (s.background == AnswerBackground::Green) {
            p.setPen(platform::toQColor(0x3F9C49));
            p.setBrush(platform::toQColor(0x57D23F));
            p.drawRect(box);
        }
        const QImage *icon = nullptr;
        switch (s.icon) {
        case AnswerIcon::Normal: icon = &m_icon; break;
        case AnswerIcon::Ok: icon = &m_iconOk; break;
        case AnswerIcon::Wrong: icon = &m_iconWrong; break;
        case AnswerIcon::None: break;
        }
        if (icon && !icon->isNull())
            p.drawImage(s.iconPos, *icon);
        p.setPen(m_fontColor);
        p.setBrush(Qt::NoBrush);
        QRect textRect = s.textBox.translated(0, 2);
        WideDrawText(p, textRect, answers[idx], DT_WORDBREAK);
    }
}

void TKvOdpList::updateChangedAnswers()
{
    const QVector<AnswerSlot> now = Layout();
    if (now.size() != m_painted.size()) {
        update();
        return;
    }
    const auto iconArea = [this](const AnswerSlot &s) {
        const QImage &icon = s.icon == AnswerIcon::Ok ? m_iconOk : s.icon == AnswerIcon::Wrong ? m_iconWrong : m_icon;
        return s.shown && s.icon != AnswerIcon::None ? QRect(s.iconPos, icon.size()) : QRect();
    };
    // Everything an answer draws: its box, its icon and its text, which is drawn 2 pixels low.
    const auto area = [&iconArea](const AnswerSlot &s) {
        return s.shown ? s.box.united(s.textBox.translated(0, 2)).united(iconArea(s)) : QRect();
    };
    for (int i = 0; i < now.size(); ++i) {
        const AnswerSlot &was = m_painted[i], &is = now[i];
        if (was == is)
            continue;
        // A choice takes the icons off the answers it does not mark: only the icons change there.
        const bool iconOnly = was.shown == is.shown && was.box == is.box && was.textBox == is.textBox &&
                              was.background == is.background;
        if (iconOnly)
            update(iconArea(was).united(iconArea(is)));
        else
            update(area(was).united(area(is)));
    }
}

void TKvOdpList::mouseMoveEvent(QMouseEvent *e)
{
    const QPoint pt = e->position().toPoint();
    const QVector<AnswerSlot> laid = Layout();
    for (int idx = 0; idx < laid.size(); ++idx) {
        if (!laid[idx].shown)
            continue;
        if (laid[idx].box.contains(pt)) {
            const int i = idx + 1;
            if (m_selected < 1)
                setCursor(Qt::PointingHandCursor);
            if (HotItem == i)
                return;
            HotItem = i;
            if (m_selected < 1)
                updateChangedAnswers();
            return;
        }
        unsetCursor();
    }
    if (HotItem != -1) {
        HotItem = -1;
        updateChangedAnswers();
    }
}

void TKvOdpList::leaveEvent(QEvent *)
{
    HotItem = -1;
    updateChangedAnswers();
    emit mouseLeft();
}

void TKvOdpList::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        m_pressed = true;
}

void TKvOdpList::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    if (rect().contains(e->position().toPoint()))
        emit clicked();
}
